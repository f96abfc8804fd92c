/*
 * Checks how content files become objects and assets, and how mistakes in them are reported. A few
 * small types declare fields of many kinds, and the fixture registers them and writes two files
 * that the tests include, override and copy. The tests of mistakes write a faulty file, restart
 * the engine, let Content::CheckAll go through the folder and compare its messages. The tests of
 * damage start from real pictures, sounds, films and models, cut them or change bytes, and expect
 * an error instead of a crash.
 */
#include "engine/content/Content.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"
#include "engine/content/Types.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/video/VideoClip.h"
#include "support/EngineTest.h"

namespace {

// Angry is 5 and not 1, so a loader that took a name's place in the list for its value would be
// noticed.
enum class Mood { Calm, Angry = 5 };
// The names are given in the order in which an error message lists them.
ENUM_NAMES(Mood, Calm, Angry)

struct Tuning : Asset {
    void Declare(Fields& fields) override {
        fields.Add("speed", speed);
        fields.Add("tint", tint);
        // The check is tied to the name of a field, so a failure is reported at the line where
        // that field stands.
        fields.Check(
            "speed", [&] { return speed >= 0; }, "must not be negative");
    }
    // Numbers and colours that a file leaves out keep these defaults: tunings/a.yaml below gives
    // no tint.
    float speed = 0;
    Color tint;
};

struct Turret : Component {
    // Neither a component nor an asset: a plain struct can be the element of a list if it declares
    // its own fields.
    struct Mount {
        void Declare(Fields& fields) { fields.Add("barrel", barrel); }
        Ref<SceneObject> barrel;
    };

    void Declare(Fields& fields) override {
        fields.Add("range", range);
        fields.Add("mood", mood);
        fields.Add("mounts", mounts);
        // Optional lets a reference stay empty. The barrel of a mount is declared with Add
        // instead, and leaving it out is an error.
        fields.Optional("partner", partner);
        fields.Optional("tuning", tuning);
        fields.Optional("spare", spare);
    }
    int range = 1;
    Mood mood = Mood::Calm;
    std::vector<Mount> mounts;
    Ref<Turret> partner;
    std::shared_ptr<Tuning> tuning;
    // Names a file to make turrets from, where `partner` refers to a turret that is already in the
    // scene.
    Template<Turret> spare;
};

// Files in formats of their own.
struct Media : Asset {
    void Declare(Fields& fields) override {
        // Since each of the four may be absent, a test file can name just one, and an error can
        // come only from that one.
        fields.Optional("picture", picture);
        fields.Optional("sound", sound);
        fields.Optional("film", film);
        fields.Optional("model", model);
    }
    std::shared_ptr<Texture> picture;
    std::shared_ptr<AudioClip> sound;
    std::optional<VideoClip> film;
    std::shared_ptr<Mesh> model;
};

class ContentTest : public EngineTest {
protected:
    // The types are registered before a file that names them is loaded. The turret finds its
    // barrel by name two levels further down, and the empty Flag is there to be left out by a
    // test.
    ContentTest() {
        Types::Add<Tuning, Turret, Media>();
        WriteContent("fast.yaml", "{type: Tuning, speed: 9, tint: '#ff0000'}");
        WriteContent("turret.yaml", R"(
Turret: {range: 3, mood: Angry, tuning: fast.yaml, mounts: [{barrel: Barrel}]}
children:
  Base:
    children:
      Barrel: {position: [0, 1, 0]}
  Flag:
)");
    }
};

TEST_F(ContentTest, TemplatesAreIncludedAndOverridden) {
    SceneObject* fort = Spawn(R"(
children:
  Left:
    template: turret.yaml
    Turret: {range: 7, partner: Right, tuning: {template: fast.yaml, speed: 2}}
    without: [Flag]
    override:
      Barrel: {scale: 2}
  Right: {template: turret.yaml}
)");
    const Turret* left = Need<Turret>(fort->Child(0));
    const Turret* right = Need<Turret>(fort->Child(1));

    EXPECT_EQ(left->range, 7);
    // The mood is not given for Left and comes from the template, while the range beside it is
    // replaced: overriding works field by field.
    EXPECT_EQ(left->mood, Mood::Angry);
    EXPECT_EQ(left->partner, right);
    EXPECT_EQ(left->tuning->speed, 2);
    // The same holds inside an asset: speed 2 is written in place, and the red comes from
    // fast.yaml.
    EXPECT_EQ(left->tuning->tint, (Color{1, 0, 0, 1}));
    // Base is left and Flag has been taken out by `without`.
    EXPECT_EQ(left->Object()->ChildCount(), 1);
    EXPECT_TRUE(IsNear(left->mounts[0].barrel->LocalScale(), Vec3(2)));
    // The override gave only a scale, so the position from the template has to survive.
    EXPECT_TRUE(IsNear(left->mounts[0].barrel->LocalPosition(), Axis::Up));
    // Both turrets come from one file, yet each must refer to the barrel below itself and not to
    // the other's.
    EXPECT_TRUE(right->mounts[0].barrel->IsWithin(right->Object()));
    EXPECT_TRUE(IsNear(right->mounts[0].barrel->LocalScale(), Vec3(1)));
}

TEST_F(ContentTest, ACopyTakesCurrentValuesRemapsInnerReferencesAndSharesTheRest) {
    const auto turrets = Content::LoadTemplate<Turret>("turret.yaml");
    Turret* original = turrets.Instantiate();
    original->range = 42;
    // The partner is a second instance outside the original's own tree, so a copy has to keep
    // pointing to it.
    original->partner = turrets.Instantiate();

    const Turret* copy = Need<Turret>(original->Object()->Instantiate());

    EXPECT_EQ(copy->range, 42);
    // The barrel lies within the copied tree, so the reference is turned to the copy's own barrel.
    EXPECT_EQ(copy->mounts[0].barrel, copy->Object()->FindDescendant("Barrel"));
    EXPECT_EQ(copy->partner, original->partner);
    // Assets are shared, not copied, so both turrets refer to the same tuning.
    EXPECT_EQ(copy->tuning, original->tuning);
    // The 42 was written to an instance, and the template has to keep the 3 from its file.
    EXPECT_EQ(turrets->range, 3);
}

TEST_F(ContentTest, MistakesAreReportedWithFileLineAndField) {
    // Most mistakes stand on the second line, to show that the line is counted and not assumed to
    // be the first. Bytes are counted from 1 within the value: in the barrel's name four good
    // letters come before the bad byte, so it is byte 5. In the block of text, "Calm" and its line
    // break make five.
    const std::pair<const char*, const char*> cases[] = {
        {"Turret:\n  rnage: 2", "bad.yaml:2: rnage: unknown field"},
        {"Turret:\n  range: far", "bad.yaml:2: range: 'far' is not a whole number"},
        {"Turret:\n  mood: Sad", "bad.yaml:2: mood: 'Sad' is not one of Calm, Angry"},
        {"Turret:\n  mounts: 3", "bad.yaml:2: mounts: must be a list"},
        {"Turret:\n  mounts: [{}]", "bad.yaml:2: mounts: the field 'barrel' is missing"},
        {"Turret:\n  partner: Nobody", "bad.yaml:2: partner: there is no object 'Nobody'"},
        {"Turret:\n  partner: A\nchildren: {A: }", "bad.yaml:2: partner: the object 'A' has no Turret"},
        {"Turret:\n  partner: C\nchildren: {A: {children: {C: }}, B: {children: {C: }}}",
         "bad.yaml:2: partner: 'C' could be"},
        {"Turret:\n  tuning: slow.yaml", "bad.yaml:2: tuning: 'slow.yaml' is not in the content folder"},
        {"Turret:\n  tuning: ../fast.yaml", "bad.yaml:2: tuning: '../fast.yaml' is not in the content folder"},
        {"Turret:\n  tuning: turret.yaml", "bad.yaml:2: tuning: 'turret.yaml' is not an asset"},
        {"Turret:\n  spare: bad.yaml", "bad.yaml:2: spare: 'bad.yaml' includes itself"},
        {"active: true\nCannon:", "bad.yaml:2: Cannon: unknown component"},
        {"active: true\nposition: [1, 2]", "bad.yaml:2: position: must be a list of 3 numbers"},
        {"active: true\nactive: false", "bad.yaml:2: active: is given twice"},
        {"active: true\nscale: [1, 2}", "bad.yaml:2: "},
        {"children:\n  A: {template: bad.yaml}", "bad.yaml:2: template: 'bad.yaml' includes itself"},
        {"template: turret.yaml\noverride: {Muzzle: }", "bad.yaml:2: Muzzle: there are 0 objects"},
        {"type: Tuning\nspeed: -1", "bad.yaml:2: speed: must not be negative"},
        {"type: Tuning\ntint: #ff0000", "bad.yaml:2: tint: needs a value"},
        {"type: Tuning\ntemplate: bad.yaml", "bad.yaml:2: template: 'bad.yaml' includes itself"},
        {"children: &loop\n  A: {children: *loop}", "is nested too deeply"},
        {"Turret:\n  mounts:\n    - {barrel: \"Barr\xe9l\"}", "bad.yaml:3: barrel: is not UTF-8 from its byte 5 on"},
        {"Turret:\n  mood: |\n    Calm\n    \xf0\x9f\x98", "bad.yaml:2: mood: is not UTF-8 from its byte 6 on"},
        {"Turret:\n  \xc3range: 2", "bad.yaml:2: a key is not UTF-8 from its byte 1 on"},
    };
    for (const auto& [text, message] : cases) {
        WriteContent("bad.yaml", text);
        // The same file name is used for every case, so the engine starts anew and nothing loaded
        // from the previous text can answer for this one.
        Restart();
        // Only the folder with the test's own files is checked. Exactly one error is expected, so
        // the fixture's files must be free of mistakes too.
        Content::SetFolders({ContentFolders().front()});
        EXPECT_THAT(Content::CheckAll(), testing::ElementsAre(testing::HasSubstr(message))) << text;
    }
}

// Each file is made from one of the game's own, cut short or with bytes changed.
TEST_F(ContentTest, DamagedFilesAreReportedWhereTheyAreNamed) {
    const auto read = [](const char* path) { return Content::ReadText(path).value(); };
    const std::string jpeg = read("textures/ui/card_campaign.jpg"), png = read("textures/ui/logo.png");
    const std::string sound = read("sounds/effects/SFX_Victory.ogg"), film = read("videos/LastWorld.ogv");
    const std::string model = read("models/ship_1.glb");
    using Files = std::vector<std::pair<std::string, std::string>>;  // path and bytes
    Files sky;
    // The order matters: the cases below pick a face by its index, with 1 for nx, 2 for py and 5
    // for nz.
    for (const char* face : {"px", "nx", "py", "ny", "pz", "nz"}) {
        sky.emplace_back(fmt::format("sky/{}.jpg", face),
                         read(fmt::format("textures/skies/blue/{}.jpg", face).c_str()));
    }
    const auto cut = [](const std::string& bytes, std::size_t size) { return bytes.substr(0, size); };
    // The film's sound ends a few pages before its pictures do: this is the start of the page after the sound's last.
    constexpr std::size_t FlagsOfPage = 5, EndsStream = 4;
    // Every Ogg page starts with "OggS", and a flag in its header marks the last page of a stream.
    // The search starts at the film's final page and steps back until the page before `afterSound`
    // has that flag. Cutting there leaves the sound complete and the pictures without their end.
    std::size_t afterSound = film.rfind("OggS");
    while ((film[film.rfind("OggS", afterSound - 1) + FlagsOfPage] & EndsStream) == 0) {
        afterSound = film.rfind("OggS", afterSound - 1);
    }
    const auto changed = [](std::string bytes, std::size_t at, std::size_t count = 1) {
        // The exclusive or changes every byte for certain, whatever its value was, where writing a
        // fixed byte might leave it as it is. The range from `at` must lie within the file.
        for (std::size_t i = at; i < at + count; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x55);
        return bytes;
    };
    const auto skyWith = [&](std::size_t face, const std::string& bytes) {
        Files files = sky;
        files[face].second = bytes;
        return files;
    };
    const auto skyWithout = [&](std::size_t face) {
        Files files = sky;
        files.erase(files.begin() + static_cast<std::ptrdiff_t>(face));
        return files;
    };

    // One set of files, the field that names them and a part of the message expected. The flag
    // decides whether a check of the headers must already find the damage or must let it pass.
    struct Case {
        Files files;
        const char* field;
        const char* message;
        bool isFoundAtStart = true;  // else only by a check of every byte
    };
    // Some cases put the bytes of one format under the ending of another, such as a sound called
    // a.png: the ending alone must not be believed. A picture may also name a folder with the six
    // faces of a sky. One case writes no file at all, and the four spaces behind a model make it
    // longer than its header says.
    const std::vector<Case> cases = {
        {{{"a.jpg", cut(jpeg, jpeg.size() / 2)}}, "picture: a.jpg", "'a.jpg' cannot be loaded: a.jpg is cut short"},
        {{{"a.jpg", cut(jpeg, 400)}}, "picture: a.jpg", "a.jpg is cut short"},
        {{{"a.jpg", changed(jpeg, 20)}}, "picture: a.jpg", "a.jpg is damaged"},  // the second segment's marker
        {{{"a.jpg", changed(jpeg, jpeg.size() / 2, 4000)}}, "picture: a.jpg", "a.jpg is damaged", false},
        {{{"a.png", cut(png, png.size() - 1)}}, "picture: a.png", "a.png is cut short"},
        {{{"a.png", changed(png, png.size() / 2)}}, "picture: a.png", "a.png is damaged"},
        {{{"a.png", sound}}, "picture: a.png", "a.png is no readable picture"},
        {{{"a.png", png}}, "picture: b.png", "'b.png' is not in the content folder"},
        {skyWith(1, jpeg), "picture: sky", "'sky' cannot be loaded: nx.jpg is 640x640, unlike px.jpg"},
        {skyWithout(5), "picture: sky", "nz.jpg is missing"},
        {skyWith(2, cut(sky[2].second, 9000)), "picture: sky", "py.jpg is cut short"},
        {{{"a.ogg", cut(sound, sound.size() / 2)}}, "sound: a.ogg", "'a.ogg' cannot be loaded: its end is missing"},
        {{{"a.ogg", cut(sound, sound.rfind("OggS"))}}, "sound: a.ogg", "its end is missing"},  // a page short
        {{{"a.ogg", changed(sound, 40)}}, "sound: a.ogg", "not an Ogg Vorbis file"},
        {{{"a.ogg", changed(sound, sound.size() / 2)}}, "sound: a.ogg", "a part of it is damaged", false},
        {{{"a.ogg", jpeg}}, "sound: a.ogg", "not an Ogg Vorbis file"},
        {{{"a.ogv", cut(film, film.size() - 100)}}, "film: a.ogv", "'a.ogv' cannot be loaded: its end is missing"},
        {{{"a.ogv", cut(film, afterSound)}}, "film: a.ogv", "its end is missing"},
        {{{"a.ogv", changed(film, 30)}}, "film: a.ogv", "not an Ogg Theora file"},
        {{{"a.ogv", changed(film, 300)}}, "film: a.ogv", "a part of it is damaged"},
        {{{"a.ogv", changed(film, 100)}}, "film: a.ogv", "a part of it is damaged"},   // the sound's first header
        {{{"a.ogv", changed(film, 4000)}}, "film: a.ogv", "a part of it is damaged"},  // and its last
        {{{"a.ogv", changed(film, film.size() / 2)}}, "film: a.ogv", "a part of it is damaged", false},
        {{{"a.ogv", sound}}, "film: a.ogv", "not an Ogg Theora file"},
        {{}, "film: a.ogv", "bad.yaml:2: film: 'a.ogv' is not in the content folder"},
        {{{"a.glb", cut(model, model.size() - 100)}}, "model: a.glb", "'a.glb' cannot be loaded: it is cut short"},
        {{{"a.glb", model + "    "}}, "model: a.glb", "it is damaged"},
        {{{"a.glb", changed(model, 12)}}, "model: a.glb", "it is damaged"},  // the length of the first chunk
        {{{"a.glb", changed(model, 16)}}, "model: a.glb", "it is damaged"},  // its type
        {{{"a.glb", changed(model, 100, 20)}}, "model: a.glb", "parse error", false},
        {{{"a.glb", png}}, "model: a.glb", "it is no binary glTF file"},
    };
    for (const Case& each : cases) {
        for (const auto& [path, bytes] : each.files) WriteContent(path, bytes);
        WriteContent("bad.yaml", fmt::format("type: Media\n{}", each.field));
        const std::string_view field(each.field);
        const std::string where = fmt::format("bad.yaml:2: {}: ", field.substr(0, field.find(':')));
        for (const Content::Depth depth : {Content::Depth::Headers, Content::Depth::Whole}) {
            // Without a new start, the second depth could be answered with what the first has
            // loaded.
            Restart();
            Content::SetFolders({ContentFolders().front()});
            const std::vector<std::string> errors = Content::CheckAll(depth);
            if (depth == Content::Depth::Headers && !each.isFoundAtStart) {
                // Damage deep in the data has to pass the quick check. If it were found here, that
                // check would be reading more than the headers.
                EXPECT_THAT(errors, testing::IsEmpty()) << each.message;
            } else {
                EXPECT_THAT(errors, testing::ElementsAre(
                                        testing::AllOf(testing::StartsWith(where), testing::HasSubstr(each.message))))
                    << each.message << (depth == Content::Depth::Whole ? ", reading every byte" : "");
            }
        }
        // A file left behind could hide a later mistake: the case that names a.ogv without writing
        // it needs the earlier a.ogv gone.
        for (const auto& [path, bytes] : each.files) std::filesystem::remove(ContentFolders().front() + "/" + path);
    }
}

// Every cut of a file is found at start-up, and no damage makes a check read past the bytes that it has.
TEST_F(ContentTest, EveryCutOfAFileIsFoundAndDamageIsReadSafely) {
    const auto read = [](const char* path) { return Content::ReadText(path).value(); };
    // Returns the message of the failure, or an empty text if the file was read. Only runtime
    // errors are caught, so an exception of another kind fails the test.
    const auto load = [&](const std::string& path, const std::string& bytes) -> std::string {
        WriteContent(path, bytes);
        try {
            if (path.ends_with(".ogg")) {
                AudioClip::FromFile(*Content::FullPath(path));
            } else if (path.ends_with(".glb")) {
                Mesh::FromFile(*Content::FullPath(path));
            } else {
                Texture::FromFile(*Content::FullPath(path));
            }
        } catch (const std::runtime_error& failure) {
            return failure.what();
        }
        return "";
    };
    // A photograph's profile can hold more bytes than are first read of the file, before the picture's size.
    const std::string moon = read("textures/planets/moon_emission.jpg");
    // A JPEG segment starts with a marker and a length of two bytes that counts itself. The length
    // is 65535 here, so 65533 bytes of filling follow. The size of 4 is given explicitly for the
    // four bytes in front.
    const std::string profile = std::string("\xff\xe2\xff\xff", 4) + std::string(UINT16_MAX - 2, 'p');
    // The two segments go behind the first two bytes, the marker that opens every JPEG. They push
    // the picture's size back by 2 * 65537 = 131074 bytes.
    EXPECT_EQ(load("profiled.jpg", moon.substr(0, 2) + profile + profile + moon.substr(2)), "");

    // With a fixed seed the damage is the same in each run, so a failure can be repeated.
    std::mt19937 random(15);
    for (const char* path :
         {"textures/rings/ring_03_emission.png", "textures/ui/logo.png", "textures/planets/moon_emission.jpg",
          "sounds/effects/SFX_WhenCanPressUIButton.ogg", "models/ship_2.glb"}) {
        const std::string bytes = read(path);
        // The ending is kept because `load` picks the reader by it.
        const std::string copy = std::string("copy") + std::filesystem::path(path).extension().string();
        // The whole file has to load first, or the failures of its cuts would prove nothing.
        EXPECT_EQ(load(copy, bytes), "") << path;
        // Every size near the start and the end, where the headers are, and some between.
        constexpr std::size_t Near = 48;
        // At least 1, since a file shorter than 48 bytes would otherwise give a step of 0.
        const std::size_t step = std::max<std::size_t>(bytes.size() / Near, 1);
        for (std::size_t size = 0; size < bytes.size(); size += size < Near || bytes.size() - size < Near ? 1 : step) {
            EXPECT_NE(load(copy, bytes.substr(0, size)), "") << path << " cut to " << size << " bytes";
        }
        // Damage mostly among the headers. It may pass unseen, but is never read past the end.
        for (int i = 0; i < 96; ++i) {
            std::string damaged = bytes;
            // Every fourth round may hit any byte of the file, and the other three stay within the
            // first 4 * 48 = 192 bytes. A shorter file limits that range to its own size.
            const std::size_t within = i % 4 == 0 ? bytes.size() : std::min(bytes.size(), 4 * Near);
            for (std::size_t count = 1 + random() % 8; count > 0; --count) {
                damaged[random() % within] = static_cast<char>(random());
            }
            // The result is ignored on purpose, because a random change can leave a file readable.
            // The round passes if the reader returns or throws a runtime error.
            load(copy, damaged);
        }
    }
}

TEST_F(ContentTest, AssetsAreFoundByFolder) {
    WriteContent("tunings/b.yaml", "{template: fast.yaml, speed: 2}");
    WriteContent("tunings/a.yaml", "{type: Tuning, speed: 1}");
    // This file makes an object and not a Tuning, so LoadAll has to pass it over.
    WriteContent("tunings/other.yaml", "template: turret.yaml");

    const auto tunings = Content::LoadAll<Tuning>("tunings");

    // The lines below index the list, so the test has to stop here if the size is wrong.
    ASSERT_EQ(tunings.size(), 2u);
    // "b" was written first, so the list is in the order of the names. The name comes without
    // folder and ending.
    EXPECT_EQ(tunings[0]->FileName(), "a");
    EXPECT_EQ(tunings[1]->speed, 2);
    // Loading the file by its path gives the very same asset and not a second one with equal
    // values.
    EXPECT_EQ(tunings[1], Content::Load<Tuning>("tunings/b.yaml"));
}

}  // namespace
