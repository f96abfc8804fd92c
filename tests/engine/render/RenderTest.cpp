/*
 * Tests drawing by rendering small offscreen pictures and comparing their pixels, or the draw
 * calls, triangles and memory that the device reports. Cameras, materials and mesh data are tested
 * on the engine alone, without a device. The tests that draw start with a context, a device and a
 * scene of one camera; a picture shows the scene as it stands, so they change something and take
 * another. They use the engine's own content as well as small materials, shaders and damaged files
 * that they write first and then load by name.
 */
#include <gmock/gmock.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureTest.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenDrawer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

using RenderDataTest = EngineTest;

// A camera at the origin whose 64x64 picture shows x and y from -1 to 1 at a distance of 1.
class RenderTest : public PictureTest {
protected:
    static constexpr int Size = 64;

    // Runs before SetUp has made the device, so the scene is built from engine calls alone. A test
    // that calls Restart has to call SetUpScene again, since the camera belongs to the scene that
    // was dropped.
    RenderTest() { SetUpScene(); }

    void SetUpScene() {
        Screen::Resize(Size, Size);
        RenderSettings::SetQuality(RenderQuality::Low);
        // The tangent of half of 90 degrees is 1, so at a distance of d the picture reaches d
        // units to each side and a unit is 32 / d pixels long.
        camera = Need<Camera>(Spawn("Camera: {fieldOfView: 90}"));
    }

    MeshRenderer* AddSquare(Vec3 position, Color color, std::string_view material = "materials/Unlit.yaml") {
        auto* renderer = SceneObject::Create("Square")->Add<MeshRenderer>();
        renderer->SetMesh(quad);
        renderer->SetSharedMaterial(Content::Load<Material>(material));
        // The colour goes into the renderer's own properties, not into the material, which other
        // squares may share.
        renderer->Properties().SetColor("_Color", color);
        renderer->Object()->SetPosition(position);
        return renderer;
    }

    // Draws a whole new frame for this one pixel, so two calls in a row also stand for two frames.
    Pixel Centre() { return graphics->TakePicture().At(Size / 2, Size / 2); }
    int WorldDrawCalls() {
        // The statistics are those of a drawn frame, so one is drawn before they are read.
        graphics->DrawOffscreen();
        return graphics->Statistics().drawCalls;  // at Low quality the world is drawn straight to the screen
    }

    Ref<Camera> camera;
    // One mesh for the squares of a test, so that they differ just in place, colour and material
    // and can share a draw call.
    std::shared_ptr<Mesh> quad = Mesh::Create(MeshData::Quad());
};

// Covers the bottom left quarter of the screen.
class Patch final : public ScreenDrawer {
public:
    Patch(Color color, int order) : color(color), order(order) { Join(); }

    int ScreenOrder() const override { return order; }
    void DrawOnScreen(DrawList& list) override {
        // Asks for one quad with an empty rectangle and then moves three of its corners. Corner 0
        // stays at the origin, and the others go round by way of (32, 0), (32, 32) and (0, 32).
        // Screen positions count up from the bottom, while the rows of a picture count down from
        // the top.
        const std::span<Vertex> corners = list.AddQuads({.material = material.get(), .color = color}, {}, 1);
        corners[1].position = {32, 0, 0};
        corners[2].position = {32, 32, 0};
        corners[3].position = {0, 32, 0};
    }

private:
    Color color;
    int order;
    std::shared_ptr<Material> material = Content::Load<Material>("materials/Sprite.yaml");
};

// The views of each model as its file holds them, the default first.
std::vector<std::pair<std::string, std::vector<MeshData>>> ModelFiles() {
    std::vector<std::pair<std::string, std::vector<MeshData>>> files;
    for (const std::string& path : Content::List("models", ".glb")) {
        std::string error;
        // Reads the file directly instead of loading a Mesh through Content, so that the faces
        // still have the corners that the file gives them and can be compared with what loading
        // makes of them.
        files.emplace_back(path, MeshData::LoadGltf(Content::FullPath(path).value(), error));
    }
    return files;
}

// Each triangle of `shared` has the corners of the one in its place in `faceted`, turned the same way, and the normal
// and colour of those at its last corner.
void ExpectSameFaces(const MeshData& faceted, const MeshData& shared) {
    ASSERT_EQ(shared.indices.size(), faceted.indices.size());
    for (std::size_t i = 0; i < faceted.indices.size(); i += 3) {
        // Wraps round within the triangle, so that counting may start at any of its corners.
        const auto was = [&](std::size_t n) { return faceted.vertices[faceted.indices[i + n % 3]]; };
        const auto is = [&](std::size_t n) { return shared.vertices[shared.indices[i + n]]; };
        // Sharing may turn a triangle to bring the corner that holds its normal to the end. If (a,
        // b, c) became (b, c, a), turn is 1 and the corners compared are 1, 2 and 0. Without a
        // match turn ends at 3, which wraps to corner 0, and the first position check fails.
        std::size_t turn = 0;
        while (turn < 3 && was(turn).position != is(0).position) ++turn;
        for (std::size_t n = 0; n < 3; ++n) {
            EXPECT_EQ(is(n).position, was(turn + n).position) << "triangle " << i / 3;
            EXPECT_EQ(is(n).uv, was(turn + n).uv);
        }
        // The other two corners of a shared triangle may hold the normals of its neighbours. In
        // the faceted one the three corners agree, so its first will do.
        EXPECT_EQ(is(2).normal, was(0).normal) << "triangle " << i / 3;
        EXPECT_EQ(is(2).color, was(0).color);
    }
}

}  // namespace

// GoogleTest finds this by the type of its argument, which is why it stands outside the unnamed
// namespace. The plus signs turn the bytes into numbers, as a stream would print them as
// characters. Alpha is left out, so pixels that differ in it alone print alike.
void PrintTo(Pixel pixel, std::ostream* out) { *out << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b; }

TEST_F(RenderDataTest, CameraConvertsBetweenWorldAndScreen) {
    Screen::Resize(200, 100);
    const Camera* camera =
        Need<Camera>(Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], Camera: {fieldOfView: 90}}"));

    // Turned by 90 degrees, the camera looks along x with its right towards -z. The point is 10
    // ahead, 10 to the right and 5 up. At that distance the picture reaches 20 sideways and 10
    // upwards, so both are half way from the middle to the edge: 150 of 200 and 75 of 100.
    const Vec3 upperRight{11, 7, -7};
    EXPECT_TRUE(IsNear(camera->WorldToScreenPoint(upperRight), {150, 75, 10}));
    EXPECT_TRUE(IsNear(camera->ScreenToWorldPoint({150, 75, 10}), upperRight));
    // A point behind the camera is told by its negative depth, here that of a point 6 units back.
    EXPECT_LT(camera->WorldToScreenPoint({-5, 2, 3}).z, 0);
    const Ray ray = camera->ScreenPointToRay({150, 75});
    EXPECT_TRUE(IsNear(ray.At(glm::distance(ray.origin, upperRight)), upperRight));

    // A screen without size has no aspect, as 0 / 0 is not a number, and that must not get into
    // the ray.
    Screen::Resize(0, 0);
    EXPECT_TRUE(std::isfinite(camera->ScreenPointToRay({0, 0}).direction.x));
}

TEST_F(RenderDataTest, CameraKeepsTheWidthOfItsFitAspectOnNarrowerScreensAndItsHeightOnWiderOnes) {
    const Camera* camera = Need<Camera>(Spawn("Camera: {fieldOfView: 90, fitAspect: 2}"));
    const Camera* plain = Need<Camera>(Spawn("Camera: {fieldOfView: 90}"));
    struct Case {
        glm::ivec2 screen;
        Vec3 upperRight;  // the corner of the picture one unit ahead
        Vec3 plainUpperRight;
    };
    // The field of view gives a half height of 1 one unit ahead, and an aspect of 2 then needs a
    // half width of 2. On the 100x200 screen, whose aspect is 0.5, keeping that width takes a half
    // height of 2 / 0.5 = 4. The plain camera keeps its height of 1 and narrows to 0.5.
    for (const Case& each : {Case{{400, 100}, {4, 1, 1}, {4, 1, 1}}, Case{{200, 100}, {2, 1, 1}, {2, 1, 1}},
                             Case{{100, 100}, {2, 2, 1}, {1, 1, 1}}, Case{{100, 200}, {2, 4, 1}, {0.5f, 1, 1}}}) {
        Screen::Resize(each.screen.x, each.screen.y);
        EXPECT_TRUE(IsNear(camera->WorldToViewportPoint(each.upperRight), {1, 1, 1})) << each.screen.x;
        EXPECT_TRUE(IsNear(camera->ViewportPointToRay({1, 1}).direction, glm::normalize(each.upperRight)));
        EXPECT_TRUE(IsNear(plain->WorldToViewportPoint(each.plainUpperRight), {1, 1, 1})) << each.screen.x;
        // The picture is drawn where taps and the playtests look for things, with pixels of the size seen there.
        for (const auto& [seen, corner] :
             {std::pair{camera, each.upperRight}, std::pair{plain, each.plainUpperRight}}) {
            const DrawView view = seen->View();
            const Vec4 clip = view.viewProjection * Vec4(corner, 1);
            EXPECT_TRUE(IsNear(Vec3(Vec2(clip) / clip.w, 0), {1, 1, 0})) << each.screen.x;
            // The height of the picture one unit ahead, shared out among the rows of the screen: 2
            // * 4 / 200 = 0.04 in the last case.
            EXPECT_NEAR(view.pixelSize, 2 * corner.y / static_cast<float>(each.screen.y), 1e-5f) << each.screen.x;
        }
    }
}

TEST_F(RenderDataTest, MainCameraIsTheLastEnabledThatIsNoOverlay) {
    SceneObject* first = Spawn("Camera: {}");
    SceneObject* second = Spawn("Camera: {}");
    Spawn("Camera: {overlay: true}");
    // The overlay was spawned last and still does not count.
    EXPECT_EQ(Camera::Main()->Object(), second);
    second->SetActive(false);
    EXPECT_EQ(Camera::Main()->Object(), first);
    first->Destroy();
    Step();
    // What remains is an inactive camera and an overlay, and neither can be the main one.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderDataTest, OwnMaterialAndPropertiesLeaveTheSharedMaterialAlone) {
    auto* renderer = Need<MeshRenderer>(Spawn("MeshRenderer: {mesh: {shape: Quad}, material: materials/Rim.yaml}"));
    renderer->MaterialInstance()->SetFloat("_Alpha", 0.25f);
    renderer->Properties().SetFloat("_Alpha", 0.5f);

    // The renderer's own material and its properties keep separate values for one name, and
    // neither writes through to the material that others share.
    EXPECT_EQ(renderer->MaterialInstance()->GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(renderer->Properties().GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(renderer->SharedMaterial()->GetFloat("_Alpha"), 1);

    // Setting another shared material lets the renderer's own copy go. The next MaterialInstance
    // starts from the new material, so the 0.25 set above must not turn up in it.
    renderer->SetSharedMaterial(Content::Load<Material>("materials/Hologram.yaml"));
    EXPECT_EQ(renderer->MaterialInstance()->GetFloat("_Alpha"), 1);
}

TEST_F(RenderDataTest, BadDrawingContentIsRefusedAtLoad) {
    WriteContent("broken.png", "no picture");
    WriteContent("broken.glb", "no model");
    WriteContent("broken.glsl", "#include \"absent.glsl\"\n");
    // Each scene is paired with a part of the message that has to tell its author what is wrong.
    // No device exists here, so the errors come from loading and not from the first frame. A
    // folder given as a texture is read as a cube map, whose missing side is then named.
    const std::pair<const char*, const char*> cases[] = {
        {"MeshRenderer: {mesh: broken.glb, material: materials/Unlit.yaml}", "glTF"},
        {"SpriteRenderer: {sprite: broken.png}", "no readable picture"},
        {"SpriteRenderer: {sprite: shaders}", "px.jpg"},
        {"SpriteRenderer: {material: {shader: broken.glsl}}", "absent.glsl"},
        {"SpriteRenderer: {material: {template: materials/Sprite.yaml, values: {_Alpah: 1}}}", "_Alpah"},
    };
    for (const auto& [yaml, reason] : cases) {
        EXPECT_THAT([&] { Spawn(yaml); }, testing::ThrowsMessage<ContentError>(HasSubstr(reason)));
    }
}

TEST_F(RenderDataTest, FacetedMeshesShareTheirCornersAndKeepEachFaceAsItWas) {
    // A box of 12 triangles whose sides have a normal each, so that each of its 8 corners lights one side.
    MeshData box = MeshData::Cube();
    // Corners that differ in their texture coordinates cannot be shared, so these are cleared to
    // leave the normals as the one difference.
    for (MeshVertex& vertex : box.vertices) vertex.uv = {};
    ASSERT_EQ(box.vertices.size(), 24);
    const MeshData sharedBox = box.WithFlatFaces();
    EXPECT_TRUE(sharedBox.flatFaces);
    // Eight corners can hold eight normals at most for twelve triangles, so the two triangles of a
    // side have to make do with one normal between them where corners run short.
    EXPECT_EQ(sharedBox.vertices.size(), 8);
    ExpectSameFaces(box, sharedBox);
    // A sheet seen from both sides: each face lit from a corner of its own.
    MeshData sheet;
    for (const Vec3& normal : {Vec3(0, 0, -1), Vec3(0, 0, 1)}) {
        for (const Vec3& position : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)}) {
            sheet.indices.push_back(static_cast<std::uint32_t>(sheet.vertices.size()));
            sheet.vertices.push_back({position, normal});
        }
    }
    // Turns the second triangle from 3, 4, 5 into 3, 5, 4, so that it faces the other way, as its
    // normal does.
    std::swap(sheet.indices[4], sheet.indices[5]);
    const MeshData sharedSheet = sheet.WithFlatFaces();
    // Both triangles lie on the same three places. Each ends at a different one of them, so that
    // two opposite normals fit into three corners.
    EXPECT_EQ(sharedSheet.vertices.size(), 3);
    ExpectSameFaces(sheet, sharedSheet);
    // Texture coordinates are the corners' own: faces that differ in them share no corner.
    ExpectSameFaces(MeshData::Cube(), MeshData::Cube().WithFlatFaces());

    // A smooth sphere comes back as it was, and so does a rock, whose colour changes across its faces.
    EXPECT_FALSE(MeshData::Sphere(8).WithFlatFaces().flatFaces);
    // Counts the views that were converted, as the loop would also pass if none of them were.
    int faceted = 0;
    for (const auto& [path, views] : ModelFiles()) {
        for (const MeshData& view : views) {
            const MeshData shared = view.WithFlatFaces();
            if (!shared.flatFaces) {
                EXPECT_EQ(shared.vertices.size(), view.vertices.size()) << path;
                continue;
            }
            ++faceted;
            EXPECT_LT(shared.vertices.size(), view.vertices.size()) << path;
            ExpectSameFaces(view, shared);
        }
    }
    EXPECT_GT(faceted, 0);
}

TEST_F(RenderDataTest, TrianglesOfShapesAndModelsFaceTheWayOfTheirNormals) {
    std::vector<MeshData> meshes = {MeshData::Quad(), MeshData::Cube(), MeshData::Sphere(8), MeshData::Ring(0.5f, 8)};
    // Each model near and from afar.
    const std::vector<std::string> models = Content::List("models", ".glb");
    ASSERT_FALSE(models.empty());
    for (const std::string& path : models) {
        const auto model = Content::Load<Mesh>(path);
        meshes.push_back(model->Data());
        // A radius of 0 pixels asks for the view meant for the smallest size on the screen.
        meshes.push_back(model->AtPixelRadius(0).Data());
    }
    for (const MeshData& mesh : meshes) {
        ASSERT_FALSE(mesh.indices.empty());
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
            // The second edge comes first in the product because front faces turn clockwise in
            // these left-handed coordinates. For the corners (0, 0, 0), (1, 0, 0) and (0, 1, 0) it
            // gives (0, 0, -1), towards a viewer who looks along z.
            const Vec3 front =
                glm::cross(corner(2).position - corner(0).position, corner(1).position - corner(0).position);
            // Where faces share corners, the last one holds the normal of the face. The small
            // tolerance is for rounding, and a triangle without area gives 0 and passes.
            EXPECT_GE(glm::dot(front, corner(mesh.flatFaces ? 2 : 0).normal), -0.0001f);
        }
    }
}

TEST_F(RenderTest, ThingsAppearWhereTheCameraSaysWithTheirTextureUpright) {
    // Row 0 is the top of a bitmap. The sprite fills the upper right quarter of the picture,
    // columns 32 to 63 and rows 0 to 31, so each of the four texels covers 16x16 pixels.
    Bitmap quarters(2, 2, Black);
    quarters.At(0, 0) = Red;
    quarters.At(1, 0) = Green;
    auto* sprite = Need<SpriteRenderer>(Spawn("{position: [0.5, 0.5, 1], SpriteRenderer: {}}"));
    sprite->SetSprite(Texture::Create(quarters));
    // Half a unit at a distance of 1 is 16 pixels from the middle: 32 + 16 = 48 on both axes, with
    // y counted from the bottom.
    EXPECT_TRUE(IsNear(camera->WorldToScreenPoint(sprite->Object()->Position()), {48, 48, 1}));

    const Bitmap picture = graphics->TakePicture();
    EXPECT_EQ(picture.At(34, 2), Red);
    EXPECT_EQ(picture.At(61, 2), Green);
    EXPECT_EQ(picture.At(34, 29), Black);

    // Overwrites the one texel at column 0, row 1, which was black, while the sprite goes on using
    // the same texture.
    sprite->Sprite()->Update(0, 1, 1, 1, &Blue.r, sizeof(Pixel));
    EXPECT_EQ(graphics->TakePicture().At(34, 29), Blue);

    const TemporaryFolder folder;
    // Saving and loading must neither flip the rows nor change a value, so the bitmap has to come
    // back equal.
    ASSERT_TRUE(picture.SavePng(folder.Path() + "/picture.png"));
    EXPECT_EQ(Texture::FromFile(folder.Path() + "/picture.png")->ToBitmap(), picture);
}

TEST_F(RenderTest, ATextureChangedAndLetGoBeforeTheNextFrameLeavesTheOthersToShowTheirChanges) {
    auto* sprite = Need<SpriteRenderer>(Spawn("{position: [0, 0, 1], SpriteRenderer: {}}"));
    std::shared_ptr<Texture> dropped = Texture::Create(Bitmap(1, 1, Red));
    const std::shared_ptr<Texture> kept = Texture::Create(Bitmap(1, 1, Red));
    // Each texture is shown once, so that the changes below are updates of something the device
    // already holds and not part of a first upload.
    for (const auto& texture : {dropped, kept}) {
        sprite->SetSprite(texture);
        EXPECT_EQ(Centre(), Red);  // now on the device
    }
    dropped->Update(Bitmap(1, 1, Green));
    kept->Update(Bitmap(1, 1, Blue));
    // The sprite now holds the other texture, so nothing else owns this one and the reset really
    // destroys it while its change still waits for a frame.
    EXPECT_EQ(dropped.use_count(), 1);
    dropped.reset();
    EXPECT_EQ(Centre(), Blue);
}

// A picture without colour is kept in one byte a pixel, or two with alpha, and draws as the same picture saved in
// colour does.
TEST_F(RenderTest, PicturesWithoutColourTakeAQuarterOrHalfOfTheDeviceAndDrawAsInColour) {
    struct Case {
        int channels;
        TextureFormat format;
    };
    const TemporaryFolder folder;
    for (const auto [channels, format] : {Case{1, TextureFormat::Grey}, Case{2, TextureFormat::GreyAlpha}}) {
        SCOPED_TRACE(channels);
        constexpr int Side = 16;
        Bitmap inColour(Side, Side);
        std::vector<std::uint8_t> grey;
        // The 256 pixels take each level from 0 to 255 once.
        for (int i = 0; i < Side * Side; ++i) {
            const auto level = static_cast<std::uint8_t>(i);
            // With an alpha channel the values fall from 255 to 255 - 127 = 128, so they differ
            // among the pixels but none is fully transparent.
            const auto alpha = static_cast<std::uint8_t>(channels == 1 ? 255 : 255 - i / 2);
            inColour.pixels[i] = {level, level, level, alpha};
            grey.push_back(level);
            if (channels == 2) grey.push_back(alpha);
        }
        const std::string colourFile = folder.Path() + "/colour.png";
        const std::string greyFile = folder.Path() + "/grey" + std::to_string(channels) + ".png";
        ASSERT_TRUE(inColour.SavePng(colourFile));
        ASSERT_TRUE(stbi_write_png(greyFile.c_str(), Side, Side, channels, grey.data(), Side * channels));
        const std::shared_ptr<Texture> colour = Texture::FromFile(colourFile);
        const std::shared_ptr<Texture> withoutColour = Texture::FromFile(greyFile);
        EXPECT_EQ(colour->Format(), TextureFormat::Rgba);
        EXPECT_EQ(withoutColour->Format(), format);
        EXPECT_EQ(withoutColour->ToBitmap(), inColour);

        // Begins each round with a fresh scene, so that the sprite of the round before is neither
        // drawn nor counted. The two textures are held here and outlast the restart.
        Restart();
        SetUpScene();
        auto* sprite = Need<SpriteRenderer>(Spawn("{position: [0, 0, 1], scale: 2, SpriteRenderer: {}}"));
        // A frame without the test's textures sets the level from which their memory is measured.
        graphics->DrawOffscreen();
        const double before = graphics->Statistics().textureMegabytes;
        sprite->SetSprite(colour);
        const Bitmap drawnInColour = graphics->TakePicture();
        const double colourMegabytes = graphics->Statistics().textureMegabytes - before;
        sprite->SetSprite(withoutColour);
        EXPECT_EQ(graphics->TakePicture(), drawnInColour);
        // The coloured texture is still held and so still on the device, which is why its share is
        // taken off as well.
        const double greyMegabytes = graphics->Statistics().textureMegabytes - before - colourMegabytes;
        EXPECT_GT(colourMegabytes, 0);
        // Colour takes four bytes a pixel, so one channel has to cost a quarter of it and two a
        // half.
        EXPECT_DOUBLE_EQ(greyMegabytes, colourMegabytes * channels / 4);
    }
}

TEST_F(RenderTest, OnlyADifferenceBeyondTheMainColourCostsADrawCall) {
    AddSquare({-1, 0, 2}, {1, 0, 0});
    // The blue set by AddSquare among the properties wins over the black of the material. Having a
    // material of its own does not cost this square a call, as it differs in the main colour
    // alone.
    AddSquare({0, 0, 2}, {0, 0, 1})->MaterialInstance()->SetMainColor(Color::Black);
    MeshRenderer* right = AddSquare({1, 0, 2}, {0, 1, 0});
    // Its other material would need a call of its own if things out of view were not left out.
    AddSquare({0, 0, -5}, {}, "materials/Rim.yaml");  // behind the camera
    EXPECT_EQ(WorldDrawCalls(), 1);
    // At a distance of 2 a unit is 16 pixels long, so the squares have their centres at columns
    // 16, 32 and 48.
    const Bitmap picture = graphics->TakePicture();
    EXPECT_THAT((std::vector{picture.At(16, 32), picture.At(32, 32), picture.At(48, 32)}),
                ElementsAre(Red, Blue, Green));

    // A value other than the main colour takes this square out of the shared call.
    right->Properties().SetFloat("_Alpha", 0.5f);
    EXPECT_EQ(WorldDrawCalls(), 2);
    right->SetEnabled(false);
    EXPECT_EQ(WorldDrawCalls(), 1);
}

TEST_F(RenderTest, ModelWithAFarViewDrawsItWhileSmallOnTheScreen) {
    SceneObject* rock = Spawn("MeshRenderer: {mesh: models/asteroid_1.glb, material: materials/Unlit.yaml}");
    const auto trianglesAt = [&](float distance) {
        rock->SetPosition({0, 0, distance});
        graphics->DrawOffscreen();
        return graphics->Statistics().triangles;
    };
    // The camera sees 32 pixels across at a distance of 1.
    EXPECT_EQ(trianglesAt(2), 80);
    // A unit is 16 pixels long at a distance of 2 and 8 at a distance of 4, and the change to the
    // far view lies between them.
    EXPECT_EQ(trianglesAt(4), 20);
    EXPECT_EQ(trianglesAt(300), 20);
}

TEST_F(RenderTest, FarViewsOfShipsShareTheirCornersAndLookAsTheirFacesDid) {
    RenderSettings::SetQuality(RenderQuality::Good);
    // As far off as a far view is drawn, magnified, and lit by the sun in a colour that shows it rather than with the
    // shine of a ship of a swarm.
    camera->SetFieldOfView(2);
    // At a distance of 30 a field of view of 2 degrees shows about 1.05 units from top to bottom.
    // The quad is a placeholder until the loop sets the mesh of each ship.
    auto* renderer = Need<MeshRenderer>(Spawn(R"({position: [0, 0, 30], rotation: [30, 140, 0],
        MeshRenderer: {mesh: {shape: Quad}, material: {template: materials/Hull.yaml, values: {_BaseColor: "#6080f0"}}}})"));
    int ships = 0;
    for (const auto& [path, views] : ModelFiles()) {
        const Mesh& far = Content::Load<Mesh>(path)->AtPixelRadius(0);
        if (!path.starts_with("models/ship_")) continue;
        ++ships;
        // The near view and the far one; the second is used below.
        ASSERT_EQ(views.size(), 2) << path;
        EXPECT_TRUE(far.Data().flatFaces);
        // Sharing has to save more than half of the corners that the file has for the same view.
        EXPECT_LT(far.Data().vertices.size(), views[1].vertices.size() / 2) << path;

        // Drawn large, once with the faces' own corners and once with the shared ones.
        std::vector<Bitmap> pictures;
        for (const MeshData& view : {views[1], far.Data()}) {
            // The renderer keeps its place and material, so the two pictures differ by nothing but
            // the corners of the mesh.
            renderer->SetMesh(Mesh::Create(view));
            pictures.push_back(graphics->TakePicture());
        }
        // Alike but where blades that lie in one plane cover each other.
        int shown = 0;
        int unlike = 0;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const Pixel was = pictures[0].At(x, y), is = pictures[1].At(x, y);
                shown += was != Black;
                // A channel may be off by up to 3 levels, which allows for rounding.
                unlike += std::abs(was.r - is.r) > 3 || std::abs(was.g - is.g) > 3 || std::abs(was.b - is.b) > 3;
            }
        }
        // At least a quarter of the picture has to show the ship, as two nearly black pictures
        // would be alike without proving anything. Of the pixels shown, one in twenty may differ.
        EXPECT_GT(shown, Size * Size / 4) << path;
        EXPECT_LE(unlike, shown / 20) << path;
    }
    // One model for each kind of ship that the content has.
    EXPECT_EQ(ships, std::ranges::count_if(Content::List("templates/ships", ".yaml"), [](const std::string& path) {
                  return path.starts_with("templates/ships/Ship_");
              }));
}

TEST_F(RenderTest, TransparentThingsDrawFromFarToNearUnlessOrderedAndStayBehindSolidOnes) {
    AddSquare({0, 0, 2}, {1, 0, 0}, "materials/Sprite.yaml");
    MeshRenderer* far = AddSquare({0, 0, 3}, {0, 1, 0}, "materials/Sprite.yaml");
    // The red square is the nearer one and so is drawn last, over the green.
    EXPECT_EQ(Centre(), Red);
    // A higher sorting order comes later whatever the distance, so the farther square now covers
    // the nearer.
    far->SetSortingOrder(1);
    EXPECT_EQ(Centre(), Green);
    AddSquare({0, 0, 4}, {0, 0, 1}, "materials/Additive.yaml");
    // Blue is added to the green instead of covering it, so this square is drawn after the green
    // one although it is farther away.
    EXPECT_EQ(Centre(), (Pixel{0, 255, 255, 255}));
    // This one is solid and nearest, and its depth hides the transparent squares behind it.
    AddSquare({0, 0, 1}, {0, 0, 1});
    EXPECT_EQ(Centre(), Blue);
}

// A software renderer copies a sky that stays the same from frame to frame, rather than drawing it again.
TEST_F(RenderTest, SkyFollowsTheViewAndItsValuesWhileItIsKept) {
    auto* sky = Need<MeshRenderer>(Spawn("MeshRenderer: {mesh: {shape: Cube}, material: materials/Sky.yaml}"));
    // The first frame draws it, the second keeps it, the third copies it.
    const auto settled = [&] {
        Bitmap picture = graphics->TakePicture();
        for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(graphics->TakePicture(), picture);
        return picture;
    };
    const Bitmap ahead = settled();
    EXPECT_NE(ahead, Bitmap(Size, Size, Black));

    camera->Object()->SetPosition({3, 1, -2});  // a sky has no place
    EXPECT_EQ(settled(), ahead);
    camera->Object()->SetRotation(Math::Euler(0, 40, 0));
    const Bitmap turned = settled();
    EXPECT_NE(turned, ahead);
    camera->Object()->SetRotation(Quat());
    // Turning back has to bring back the first picture exactly, not the one kept for the turned
    // view.
    EXPECT_EQ(settled(), ahead);

    // The first change goes through the renderer's properties and the next through its material,
    // and a kept picture has to notice both.
    sky->Properties().SetColor("_BaseColor", {1, 0, 0, 1});
    EXPECT_EQ(settled().At(Size / 2, Size / 2).g, 0);
    sky->MaterialInstance()->SetFloat("_SkyboxAlpha2", 0);
    EXPECT_EQ(settled(), Bitmap(Size, Size, Black));
}

// What a kept sky's picture depends on, each changed while all else stays.
enum class SkyChange { Turn, Background, Backdrop, Resize, PixelsInPlace, CubeMap, GlobalValue, CameraPlace };

struct SkyCase {
    const char* name;
    SkyChange change;
    const char* sky;  // the material of a square sky, or null for the content's sky around the camera
};

constexpr SkyCase SkyCases[] = {
    {"the view turns", SkyChange::Turn, nullptr},
    {"the background shows through", SkyChange::Background, nullptr},
    {"a backdrop below the sky appears", SkyChange::Backdrop, nullptr},
    {"the window shrinks", SkyChange::Resize, nullptr},
    {"a texture's pixels change in place", SkyChange::PixelsInPlace, "FlatSky.yaml"},
    {"another cube map is set", SkyChange::CubeMap, nullptr},
    {"a global value it leaves open changes", SkyChange::GlobalValue, "PulsingSky.yaml"},
    {"it reads where the camera stands", SkyChange::CameraPlace, "WanderingSky.yaml"},
};

// Eight changes at two qualities make sixteen tests.
class SkyCacheTest : public RenderTest, public testing::WithParamInterface<std::tuple<RenderQuality, SkyCase>> {};

TEST_P(SkyCacheTest, KeptSkyIsDrawnAgainWhenWhatItShowsChanges) {
    const auto& [quality, each] = GetParam();
    SCOPED_TRACE(each.name);
    RenderSettings::SetQuality(quality);
    // A queue of 500 comes before the 1000 of the skies, so this square is drawn below them.
    WriteContent("Backdrop.yaml", "{type: Material, shader: shaders/Unlit.glsl, queue: 500}");
    for (const std::string_view sky : {"FlatSky", "PulsingSky", "WanderingSky"}) {
        WriteContent(std::string(sky) + ".yaml",
                     "{type: Material, shader: " + std::string(sky) + ".glsl, queue: 1000}");
    }
    // The shaders differ just in the expression for their colour, and each reads one thing that
    // can change without its material being touched: a texture's pixels, a global value or the
    // place of the camera.
    const auto writeShader = [&](std::string_view name, std::string_view colour) {
        WriteContent(std::string(name) + ".glsl", R"(#include "include/Common.glsl"
uniform sampler2D _Picture;
uniform float _SkyPulse;
#ifdef VERTEX
void main() { gl_Position = ToClip(WorldPosition()); }
#else
void main() { oColor = )" + std::string(colour) + R"(; }
#endif)");
    };
    writeShader("FlatSky", "texture(_Picture, vec2(0.5))");
    writeShader("PulsingSky", "vec4(_SkyPulse, 0.0, 1.0, 1.0)");
    writeShader("WanderingSky", "vec4(fract(uCameraPosition), 1.0)");

    const std::shared_ptr<Texture> picture = Texture::Create(Bitmap(1, 1, Red));
    MeshRenderer* sky = nullptr;
    if (each.sky) {
        sky = AddSquare({0, 0, 1}, {1, 1, 1}, each.sky);
        sky->Properties().SetTexture("_Picture", picture);
    } else {
        sky = Need<MeshRenderer>(Spawn("MeshRenderer: {mesh: {shape: Cube}, material: materials/Sky.yaml}"));
        // Half transparent, so that a change of the background or the backdrop can be seen through
        // the sky.
        sky->MaterialInstance()->SetFloat("_SkyboxAlpha1", 0.5f);  // over the background
    }
    const auto settled = [&] {
        Bitmap shown = graphics->TakePicture();
        for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(graphics->TakePicture(), shown);
        return shown;
    };
    const Bitmap before = settled();

    switch (each.change) {
        case SkyChange::Turn: camera->Object()->SetRotation(Math::Euler(0, 40, 0)); break;
        // The camera spawned last becomes the main one. It has the same place and field of view as
        // the first, so the background is all that changes.
        case SkyChange::Background: Spawn("Camera: {fieldOfView: 90, background: '#00ff00'}"); break;
        case SkyChange::Backdrop: AddSquare({0, 0, 2}, {0, 1, 0}, "Backdrop.yaml"); break;
        case SkyChange::Resize: Screen::Resize(Size / 2, Size / 2); break;
        // The sky keeps the same texture object, so comparing which textures are set would not
        // reveal this change.
        case SkyChange::PixelsInPlace: picture->Update(Bitmap(1, 1, Green)); break;
        case SkyChange::CubeMap:
            sky->MaterialInstance()->SetTexture("_Cubemap1", Content::Load<Texture>("textures/skies/yellow"));
            break;
        case SkyChange::GlobalValue:
            // Goes from 0 to 1 or back, so the value changes whichever of the two it holds, even
            // if globals last from one case to the next.
            Shader::Globals().SetFloat("_SkyPulse", 1 - Shader::Globals().GetFloat("_SkyPulse"));
            break;
        // The shader shows the fractions of the position, so the move must not be by whole units,
        // which would look the same.
        case SkyChange::CameraPlace: camera->Object()->SetPosition({0.25f, 0.5f, 0}); break;
    }
    const Bitmap after = settled();
    EXPECT_NE(after, before);
    // A frame without a sky lets the kept picture go, so that the next draws the sky afresh.
    sky->SetEnabled(false);
    graphics->TakePicture();
    sky->SetEnabled(true);
    // A sky drawn afresh has to equal the copied one, which shows that the kept picture was not
    // out of date.
    EXPECT_EQ(graphics->TakePicture(), after);
}

INSTANTIATE_TEST_SUITE_P(Qualities, SkyCacheTest,
                         testing::Combine(testing::Values(RenderQuality::Low, RenderQuality::Good),
                                          testing::ValuesIn(SkyCases)));

TEST_F(RenderTest, OverlayCameraDrawsItsLayerOverNearerThings) {
    camera->SetLayers({0});
    AddSquare({0, 0, 1}, {1, 0, 0});
    AddSquare({0, 0, 5}, {0, 1, 0})->Object()->SetLayer(3);
    SceneObject* overlay = Spawn("Camera: {overlay: true, layers: [3]}");
    // The overlay camera exists but is in no stack yet, so its layer is not shown.
    EXPECT_EQ(Centre(), Red);
    // The overlay's square now covers the red one although it is four units farther away.
    camera->Stack().emplace_back(Need<Camera>(overlay));
    EXPECT_EQ(Centre(), Green);
    overlay->Destroy();
    Step();
    // The destroyed overlay is still listed in the stack, and drawing has to pass over it.
    EXPECT_EQ(Centre(), Red);
}

TEST_F(RenderTest, WorldGlowsAndScalesWhileTheScreenStaysSharp) {
    AddSquare({1, 1, 2}, {0, 1, 0});
    // Both patches cover the same quarter. The one made first has the higher order, so red on top
    // shows that the order decides and not the time of making.
    const Patch upper({1, 0, 0}, 1);
    const Patch lower({0, 0, 1}, 0);
    // The square's centre is at column 48, row 16, and at this distance it is 16 pixels wide,
    // ending at column 55. Column 57 is just outside and turns green by glow alone.
    const auto besideSquare = [&] { return graphics->TakePicture().At(57, 16).g; };
    EXPECT_EQ(besideSquare(), 0);
    RenderSettings::SetQuality(RenderQuality::Good);
    EXPECT_GT(besideSquare(), 10);

    // The world is now drawn at 16x16 and enlarged. The edge of the patch must still fall exactly
    // between columns 31 and 32, which it could not if the patch were scaled too.
    RenderSettings::SetRenderScale(0.25f);
    const Bitmap picture = graphics->TakePicture();
    EXPECT_EQ(picture.At(48, 16), Green);
    EXPECT_EQ(picture.At(31, 60), Red);
    EXPECT_EQ(picture.At(32, 60), Black);
}

TEST_F(RenderTest, ShadersReadGlobalsThatTheirMaterialLeavesOpen) {
    WriteContent("Probe.yaml", "{type: Material, shader: Probe.glsl, values: {_Own: 1}}");
    WriteContent("Probe.glsl", R"(#include "include/Common.glsl"
uniform float _Own;
uniform float _Open = 1.0;
uniform vec4 _List[4];
uniform float _Firsts[4];  // of which only the first is read, so that the device keeps just one
#ifdef VERTEX
void main() { gl_Position = ToClip(WorldPosition()); }
#else
void main() { oColor = vec4(_Own, _Open, _List[1].w * _Firsts[0], 1.0); }
#endif)");
    AddSquare({0, 0, 1}, {}, "Probe.yaml");
    // The material sets _Own and the shader's default fills _Open, both with 1. The arrays are not
    // set and read as 0, so there is no blue.
    EXPECT_EQ(Centre(), (Pixel{255, 255, 0, 255}));

    // Has no effect, since the material has a value of its own for this name; red stays at 255.
    Shader::Globals().SetFloat("_Own", 0);
    Shader::Globals().SetFloat("_Open", 0);
    // Both arrays may be shorter than the shader declares them. Element 1 gives 1 and is
    // multiplied by the 1 in _Firsts, so blue goes from 0 to 255.
    Shader::SetGlobalArray("_List", std::vector<Vec4>{Vec4(0), Vec4(1)});
    Shader::SetGlobalArray("_Firsts", std::vector<float>{1});
    EXPECT_EQ(Centre(), (Pixel{255, 0, 255, 255}));
}

TEST_F(RenderTest, BrokenShaderIsReportedOnceWithItsLine) {
    WriteContent("Broken.yaml", "{type: Material, shader: Broken.glsl}");
    WriteContent("Broken.glsl", "#include \"include/Common.glsl\"\nvoid main() {\n  nonsense = 1;\n}");
    AddSquare({0, 0, 1}, {}, "Broken.yaml");
    graphics->DrawOffscreen();
    EXPECT_EQ(Centre(), Black);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("0 is Broken.glsl"), HasSubstr("0:3"))));
}

TEST_F(RenderTest, ShaderWithoutTheOptionForFacesThatShareCornersIsReportedOnceWithTheMaterial) {
    // Far enough away for the far view, whose faces share their corners and need an option that
    // this material's shader does not have.
    Spawn("MeshRenderer: {mesh: models/ship_1.glb, material: materials/Unlit.yaml}")->SetPosition({0, 0, 300});
    graphics->DrawOffscreen();
    graphics->DrawOffscreen();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::AllOf(HasSubstr("materials/Unlit.yaml"), HasSubstr("_FlatFaces"))));
}

TEST_F(RenderTest, WarmUpCompilesEveryMaterialAndUploadsBothViewsOfAModelWithoutShowingThem) {
    // The materials have to be loaded for the warm-up to compile them, and the two models are held
    // below so that they stay loaded too.
    ASSERT_FALSE(Content::LoadAll<Material>("materials").empty());
    const std::shared_ptr<Mesh> rock = Content::Load<Mesh>("models/asteroid_1.glb");
    const std::shared_ptr<Mesh> ship = Content::Load<Mesh>("models/ship_1.glb");
    // Warming up moves on with the frames drawn, so the loop draws while it waits and checks that
    // nothing of it shows.
    graphics->StartWarmUp();
    while (graphics->IsWarmingUp()) ASSERT_EQ(Centre(), Black);

    // The counts to compare with after real things have been drawn.
    const FrameStatistics warm = graphics->Statistics();
    Spawn("{position: [0, 0, 1], SpriteRenderer: {material: materials/Hologram.yaml}}");
    // A rock near the camera and one so far that it is drawn from its far view.
    for (const float distance : {2.0f, 300.0f}) {
        Spawn("MeshRenderer: {mesh: models/asteroid_1.glb, material: materials/Unlit.yaml}")
            ->SetPosition({0, 0, distance});
    }
    EXPECT_NE(Centre(), Black);
    EXPECT_EQ(graphics->Statistics().triangles, 2 + 80 + 20);  // the sprite, the near rock and the far one
    // A ship's far view, whose faces share their corners, needs a program of its own.
    Spawn("MeshRenderer: {mesh: models/ship_1.glb, material: materials/Ship.yaml}")->SetPosition({0, 0, 300});
    graphics->DrawOffscreen();
    EXPECT_EQ(graphics->Statistics().triangles, 2 + 80 + 20 + std::ssize(ship->AtPixelRadius(0).Data().indices) / 3);
    // Equal counts mean that the first sight of these things made no new device object and
    // compiled no program, work that would otherwise hold up a frame.
    EXPECT_EQ(graphics->Statistics().deviceObjects, warm.deviceObjects);
    EXPECT_EQ(graphics->Statistics().programsCompiled, warm.programsCompiled);
}

// A pool makes its lines hidden at load and shows the first one in battle: its material must be warm by then.
TEST_F(RenderTest, WarmUpTakesOnTheDefaultMaterialOfAHiddenRenderer) {
    graphics->StartWarmUp();
    while (graphics->IsWarmingUp()) graphics->DrawOffscreen();

    // The object is inactive and no frame draws it, yet loading it has to set the finished warm-up
    // going again.
    Spawn("{active: false, GlowLine: {end: [0, 0, 3]}}");
    EXPECT_TRUE(graphics->IsWarmingUp());
}

TEST_F(RenderTest, DeviceAndEngineCanEachOutliveTheOther) {
    AddSquare({0, 0, 1}, {1, 0, 0});
    EXPECT_EQ(Centre(), Red);
    const int objects = graphics->Statistics().deviceObjects;

    // The device goes before its context, as it needs that to let go of its objects.
    graphics.reset();
    context.reset();
    // The scene was kept, and the new device has to build what it needs from the engine's data.
    SetUp();
    EXPECT_EQ(Centre(), Red);

    // Now the other way round: the engine starts anew under a device that stays.
    Restart();
    SetUpScene();
    AddSquare({0, 0, 1}, {0, 1, 0});
    EXPECT_EQ(Centre(), Green);
    // The same kind of scene needs the same number of objects, so those of the engine before must
    // be gone from the device.
    EXPECT_EQ(graphics->Statistics().deviceObjects, objects);
}
