#include "engine/content/Content.h"

#include <gmock/gmock.h>

#include "engine/content/Fields.h"
#include "engine/content/Types.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

enum class Mood { Calm, Angry = 5 };
ENUM_NAMES(Mood, Calm, Angry)

struct Tuning : Asset {
    void Declare(Fields& fields) override {
        fields.Add("speed", speed);
        fields.Add("tint", tint);
        fields.Check(
            "speed", [&] { return speed >= 0; }, "must not be negative");
    }
    float speed = 0;
    Color tint;
};

struct Turret : Component {
    struct Mount {
        void Declare(Fields& fields) { fields.Add("barrel", barrel); }
        Ref<SceneObject> barrel;
    };

    void Declare(Fields& fields) override {
        fields.Add("range", range);
        fields.Add("mood", mood);
        fields.Add("mounts", mounts);
        fields.Optional("partner", partner);
        fields.Optional("tuning", tuning);
        fields.Optional("spare", spare);
    }
    int range = 1;
    Mood mood = Mood::Calm;
    std::vector<Mount> mounts;
    Ref<Turret> partner;
    std::shared_ptr<Tuning> tuning;
    Template<Turret> spare;
};

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        Types::Add<Tuning, Turret>();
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
    const Turret* left = fort->Child(0)->Get<Turret>();
    const Turret* right = fort->Child(1)->Get<Turret>();

    EXPECT_EQ(left->range, 7);
    EXPECT_EQ(left->mood, Mood::Angry);
    EXPECT_EQ(left->partner, right);
    EXPECT_EQ(left->tuning->speed, 2);
    EXPECT_EQ(left->tuning->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(left->Object()->ChildCount(), 1);
    EXPECT_TRUE(IsNear(left->mounts[0].barrel->LocalScale(), Vec3(2)));
    EXPECT_TRUE(IsNear(left->mounts[0].barrel->LocalPosition(), Axis::Up));
    EXPECT_TRUE(right->mounts[0].barrel->IsWithin(right->Object()));
    EXPECT_TRUE(IsNear(right->mounts[0].barrel->LocalScale(), Vec3(1)));
}

TEST_F(ContentTest, ACopyTakesCurrentValuesRemapsInnerReferencesAndSharesTheRest) {
    const auto turrets = Content::LoadTemplate<Turret>("turret.yaml");
    Turret* original = turrets.Instantiate();
    original->range = 42;
    original->partner = turrets.Instantiate();

    const Turret* copy = original->Object()->Instantiate()->Get<Turret>();

    EXPECT_EQ(copy->range, 42);
    EXPECT_EQ(copy->mounts[0].barrel, copy->Object()->FindDescendant("Barrel"));
    EXPECT_EQ(copy->partner, original->partner);
    EXPECT_EQ(copy->tuning, original->tuning);
    EXPECT_EQ(turrets->range, 3);
}

TEST_F(ContentTest, MistakesAreReportedWithFileLineAndField) {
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
        Restart();
        Content::SetFolders({ContentFolders().front()});
        EXPECT_THAT(Content::CheckAll(), testing::ElementsAre(testing::HasSubstr(message))) << text;
    }
}

TEST_F(ContentTest, AssetsAreFoundByFolder) {
    WriteContent("tunings/b.yaml", "{template: fast.yaml, speed: 2}");
    WriteContent("tunings/a.yaml", "{type: Tuning, speed: 1}");
    WriteContent("tunings/other.yaml", "template: turret.yaml");

    const auto tunings = Content::LoadAll<Tuning>("tunings");

    ASSERT_EQ(tunings.size(), 2u);
    EXPECT_EQ(tunings[0]->FileName(), "a");
    EXPECT_EQ(tunings[1]->speed, 2);
    EXPECT_EQ(tunings[1], Content::Load<Tuning>("tunings/b.yaml"));
}

}  // namespace
