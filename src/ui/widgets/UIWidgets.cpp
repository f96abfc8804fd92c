/*
 * Three components that drive the Image or Text on their own object: one recolours it every frame
 * through the HSB conversion, one reveals a stored string from a routine, and one rounds corners
 * whenever it is enabled. The typewriter needs Initialize before Play, since Play reveals only
 * what Initialize stored.
 */
#include "ui/widgets/UIWidgets.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/language/ZQBaseLanguageManager.h"

using namespace ZQ::Base::Language;

namespace {

// Continuation bytes of UTF-8 have the form 10xxxxxx, so a cut before one would split a character.
// The end of the text counts as a boundary, which lets the last step of a reveal through.
bool IsInsideCharacter(std::string_view utf8, size_t offset) {
    return offset < utf8.size() && (static_cast<unsigned char>(utf8[offset]) & 0xC0) == 0x80;
}

}  // namespace

Color HSBColor::ToColor(HSBColor hsbColor) {
    if (hsbColor.s != 0 && hsbColor.h > 1) return {0, 0, 0, hsbColor.a};

    // A channel is full within a sixth of a turn of its own hue, and has faded out a sixth further on.
    const auto channel = [&](float ownHue) {
        // At h = 1/6, or 60 degrees, red and green are one sixth away and stay full, while blue is
        // three away and drops to b * (1 - s).
        const float sixths = std::abs(Math::DeltaAngle(ownHue, hsbColor.h * 360)) / 60;
        return Math::Clamp01(hsbColor.b * (1 - hsbColor.s * Math::Clamp01(sixths - 1)));
    };
    return {channel(0), channel(120), channel(240), hsbColor.a};
}

void UIHueShifterFX::Declare(Fields& fields) {
    fields.Add("Speed", Speed);
    fields.Check(
        "Speed", [this] { return Object()->Get<Image>() != nullptr; }, "needs an Image on the same object");
}

void UIHueShifterFX::OnCreated() { image = Object()->Get<Image>(); }

void UIHueShifterFX::Update() {
    image->SetColor(HSBColor::ToColor({Math::PingPong(Time::Now() * Speed, 1), 1, 1, image->Alpha()}));
}

void UITextTypeWriter::Declare(Fields& fields) {
    fields.Add("typeSpeed", typeSpeed);
    fields.Add("autoInitializeAndPlay", autoInitializeAndPlay);
    fields.Check(
        "typeSpeed", [this] { return Object()->Get<Text>() != nullptr; }, "needs a Text on the same object");
}

void UITextTypeWriter::Initialize() {
    txt = Object()->Get<Text>();
    story = txt->String();
    txt->SetText("");
    reversed = ZQBaseLanguageManager::Instance()->Language() == ZQBaseLanguage::Arabic;
}

void UITextTypeWriter::Play() {
    // A reveal still running would go on writing to the same text.
    Stop();
    StartRoutine(Reveal());
}

void UITextTypeWriter::Start() {
    if (!autoInitializeAndPlay) return;
    Initialize();
    Play();
}

Routine UITextTypeWriter::Reveal() {
    for (size_t bytes = 1; bytes <= story.size(); ++bytes) {
        const size_t cut = reversed ? story.size() - bytes : bytes;
        // Skipped without a wait, so a character of several bytes still takes one typeSpeed. A
        // two-byte letter and "!" are cut at 2, then 3, or reversed at 2, then 0.
        if (IsInsideCharacter(story, cut)) continue;

        const std::string_view whole = story;
        txt->SetText(reversed ? whole.substr(cut) : whole.substr(0, cut));
        co_await Wait::Seconds(typeSpeed);
    }
}

void RoundedBoxUIProperties::Declare(Fields& fields) { fields.Add("borderRadius", borderRadius); }

void RoundedBoxUIProperties::OnEnabled() {
    if (auto* image = Object()->Get<Image>()) image->SetRadius(borderRadius * 0.5f);
}
