/*
 * Describes how dialogs are read from content and answers what playing them needs to know. A
 * DialogData joins its lines to a DialogConfig, whose Answers methods match events when a dialog
 * is looked up. Each line then tells how long it lasts and which text it shows in a language.
 */
#include "ui/dialogs/DialogData.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"
#include "framework/language/LanguageChoice.h"

namespace VX::Dialog::Configuration {
namespace {

template <class E>
bool Lists(const std::vector<E>& events, E event) {
    // None is refused even if a list contains it, so it cannot pick a dialog.
    return event != E::None && std::ranges::count(events, event) > 0;
}

}  // namespace

void DialogCharacterData::Declare(Fields& fields) {
    fields.Required("name", Name);
    fields.Required("portrait", Portrait);
    fields.Add("color", Color);
}

void DialogLineSubtitlesData::Declare(Fields& fields) {
    fields.Required("language", Language);
    fields.Required("text", Text);
}

void DialogLineData::Declare(Fields& fields) {
    fields.Optional("character", Character);
    fields.Add("characterHideModeOnLineEnd", CharacterHideModeOnLineEnd);
    fields.Add("isLeft", IsLeft);
    fields.Optional("audioClip", AudioClip);
    fields.Add("endDelay", EndDelay);
    fields.Add("subtitles", Subtitles);
    // A negative delay would cut into the voice: a clip of 2 seconds with -3 would last -1.
    fields.Check(
        "endDelay", [this] { return EndDelay >= 0; }, "must not be negative");
}

// A clip of 2.5 seconds with an EndDelay of 0.5 lasts 3; a line without a voice lasts just its
// EndDelay.
float DialogLineData::Duration() const { return (AudioClip ? AudioClip->Length() : 0) + EndDelay; }

std::string_view DialogLineData::GetSubtitlesForLanguage(ZQ::Base::Language::ZQBaseLanguage language,
                                                         bool& isRightToLeftText) const {
    const DialogLineSubtitlesData* entry = ChooseForLanguage(Subtitles, language, isRightToLeftText);
    // The view points into the entry's own string, so it must not be kept longer than that.
    // Without an entry it is empty.
    return entry ? entry->Text : std::string_view();
}

void DialogConfig::LimitQuota::Declare(Fields& fields) {
    fields.Add("hasLimit", HasLimit);
    fields.Add("maxQuota", MaxQuota);
    // A dialog not yet counted is let through whatever its quota, so 0 would act like 1. This is
    // checked even when HasLimit is false.
    fields.Check(
        "maxQuota", [this] { return MaxQuota >= 1; }, "must be at least 1");
}

void DialogConfig::Declare(Fields& fields) {
    fields.Add("standardEvents", StandardEvents);
    fields.Add("planetEvents", PlanetEvents);
    fields.Add("spaceshipEvents", SpaceshipEvents);
    fields.Add("events", Events);
    fields.Add("isOptional", IsOptional);
    fields.Add("limit", Limit);
}

bool DialogConfig::Answers(Dialog::Events::DialogStandardEvents event) const { return Lists(StandardEvents, event); }
bool DialogConfig::Answers(Dialog::Events::DialogPlanetEvents event) const { return Lists(PlanetEvents, event); }
bool DialogConfig::Answers(Dialog::Events::DialogSpaceshipEvents event) const { return Lists(SpaceshipEvents, event); }

bool DialogConfig::Answers(std::string_view eventName) const {
    // Names have to match exactly, including upper and lower case.
    return !eventName.empty() && std::ranges::count(Events, eventName) > 0;
}

void DialogData::Declare(Fields& fields) {
    fields.Add("configuration", Configuration);
    fields.Add("lines", Lines);
}

}  // namespace VX::Dialog::Configuration
