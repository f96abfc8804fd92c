#include "engine/render/Graphics.h"

#include <algorithm>
#include <deque>
#include <glm/ext/matrix_clip_space.hpp>
#include <optional>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDrawer.h"
#include "engine/render/gl/Painter.h"
#include "engine/render/gl/PostProcess.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/WarmUp.h"
#include "engine/scene/SceneObject.h"

class Graphics::Device {
public:
    // Draws into `output`, or into the window when there is none.
    void DrawFrame(RenderTarget* output);

    Painter painter;
    RenderTarget offscreen{RenderTarget::Depth::With};
    std::optional<WarmUp> warmUp;

private:
    // Returns how many cameras' lists are ready: the main camera's first, then those of its overlays.
    int GatherWorld(Camera* camera);
    void GatherScreen(Vec2 size);
    void DrawWorld(const Camera* camera, int views);
    void DrawScreen();

    PostProcess postProcess{painter};
    RenderTarget world{RenderTarget::Depth::With};
    std::deque<DrawList> cameraLists;
    DrawList screenList;
    std::vector<ScreenDrawer*> screenDrawers;
};

void Graphics::Device::DrawFrame(RenderTarget* output) {
    const glm::ivec2 size = glm::max(Screen::Size(), 1.0f);
    const bool isGood = RenderSettings::Quality() == RenderQuality::Good;
    Camera* camera = Camera::Main();
    const float bloom = isGood && camera ? camera->Bloom() : 0;
    // At Low quality, at the screen's own resolution, nothing is added to the world on its way to the screen.
    const bool isDirect = !isGood && RenderSettings::RenderScale() == 1;
    const auto bindOutput = [&] {
        if (output) {
            output->Bind(size);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, size.x, size.y);
        }
    };

    painter.Store().ReleaseUnused();
    // All is gathered before anything is drawn, and what that changed in textures, such as the glyphs that texts add
    // to their atlas, goes to the device at once. Changed while the device may still be drawing, a texture would make
    // this thread wait until it has finished.
    const int views = GatherWorld(camera);
    GatherScreen(size);
    painter.Store().UploadChanges();

    isDirect ? bindOutput() : world.Bind(glm::round(Vec2(size) * RenderSettings::RenderScale()));
    if (warmUp) warmUp->Continue();

    painter.Statistics() = {};
    DrawWorld(camera, views);
    if (!isDirect) {
        if (bloom > 0) postProcess.MakeBloom(world);
        bindOutput();
        postProcess.Compose(world, bloom, isGood && world.Size() == size);
    }
    DrawScreen();
    painter.Statistics().deviceObjects = static_cast<int>(painter.Store().ObjectCount());
    painter.Statistics().programsCompiled = painter.Store().ProgramsCompiled();
    constexpr double Megabyte = 1 << 20;
    painter.Statistics().textureMegabytes = static_cast<double>(painter.Store().TextureBytes()) / Megabyte;
}

int Graphics::Device::GatherWorld(Camera* camera) {
    if (!camera) return 0;
    int views = 0;
    const auto gather = [&](const Camera& view) {
        if (std::ssize(cameraLists) == views) cameraLists.emplace_back();
        DrawList& list = cameraLists[views++];
        list.Begin(view.View(), DrawList::Order::Sorted);
        for (Renderer* renderer : Renderer::Members()) {
            if (view.SeesLayer(renderer->Object()->Layer())) renderer->Submit(list);
        }
        list.Finish();
    };
    gather(*camera);
    for (const Camera* overlay : camera->Stack()) {
        if (overlay && overlay->IsActiveAndEnabled()) gather(*overlay);
    }
    return views;
}

void Graphics::Device::GatherScreen(Vec2 size) {
    // Inserted one by one, since a stable sort would allocate.
    screenDrawers.clear();
    for (ScreenDrawer* drawer : ScreenDrawer::Members()) {
        const auto place =
            std::ranges::upper_bound(screenDrawers, drawer->ScreenOrder(), {}, &ScreenDrawer::ScreenOrder);
        screenDrawers.insert(place, drawer);
    }

    // The screen has no depth: every z lands in the middle of the clip volume.
    DrawView view{.viewProjection = glm::ortho(0.0f, size.x, 0.0f, size.y), .pixelSize = 1};
    view.viewProjection[2][2] = 0;
    screenList.Begin(view, DrawList::Order::AsAdded);
    for (ScreenDrawer* drawer : screenDrawers) drawer->DrawOnScreen(screenList);
    screenList.Finish();
}

void Graphics::Device::DrawWorld(const Camera* camera, int views) {
    painter.ViewValues().SetVector("uTime", {Time::Now(), Time::UnscaledNow(), 0, 0});
    painter.Clear(camera ? camera->Background() : Color::Black);
    if (!camera) return;

    const Lighting lighting = Light::Current(camera->Object()->Rotation());
    PropertyBlock& values = painter.ViewValues();
    values.SetVector("uLightDirection", {lighting.towardsLight, 0});
    values.SetColor("uLightColor", lighting.color);
    values.SetColor("uAmbientColor", lighting.ambient);
    for (int i = 0; i < views; ++i) {
        const DrawList& list = cameraLists[i];
        if (i > 0) painter.ClearDepth();
        values.SetVector("uCameraPosition", {list.View().position, 1});
        painter.Draw(list);
    }
}

void Graphics::Device::DrawScreen() {
    painter.ClearDepth();
    painter.Draw(screenList);
}

Graphics::Graphics() : device(std::make_unique<Device>()) {}

Graphics::~Graphics() = default;

void Graphics::DrawToWindow() { device->DrawFrame(nullptr); }

void Graphics::DrawOffscreen() {
    device->DrawFrame(&device->offscreen);
    glFinish();
}

Bitmap Graphics::TakePicture() {
    DrawOffscreen();
    return device->offscreen.Read();
}

void Graphics::StartWarmUp() {
    if (!device->warmUp) device->warmUp.emplace(device->painter);
}

bool Graphics::IsWarmingUp() const { return device->warmUp && !device->warmUp->IsDone(); }

FrameStatistics Graphics::Statistics() const { return device->painter.Statistics(); }

std::string Graphics::RendererName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}
