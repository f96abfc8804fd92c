/*
 * Looks up the translated wording of the tutorial hints in a dictionary that is filled on first
 * use. The lookups go through Messages, so no separate set-up call is needed.
 */
#include "flow/tutorials/TutorialTexts.h"

#include <map>

#include "engine/core/PerRun.h"

namespace {

using Dictionary = std::map<std::string_view, std::string>;

PerRun<Dictionary> localizedMessagesDictionary;

std::string WithLineBreaks(std::string text) {
    // Turns a backslash followed by the letter n, two characters in the text, into one real line
    // break. The search resumes at the replacement, which cannot match again.
    for (size_t at = 0; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

const Dictionary& Messages() {
    Dictionary& messages = *localizedMessagesDictionary;
    // Translations are made once and kept, so later lookups return the same wording. A new hint
    // has to join the list below, or it is shown untranslated.
    if (!messages.empty()) return messages;

    using Texts = TutorialTexts;
    for (const char* hint : {Texts::ARTapHint, Texts::ARDragHint, Texts::ScaleUpHint, Texts::ScaleDownHint,
                             Texts::NonARDragHint, Texts::HoldToZoomInHint, Texts::TapToZoomOutHint,
                             Texts::SelectPlayerPlanetHint, Texts::AttackEnemyPlanetHint})
        messages.emplace(hint, WithLineBreaks(Translate(hint)));
    return messages;
}

}  // namespace

std::string TutorialTexts::GetLocalizedMessage(std::string_view targetMessage) {
    const auto entry = Messages().find(targetMessage);
    // An unknown message comes back as it was given.
    return entry != Messages().end() ? entry->second : std::string(targetMessage);
}

std::string TutorialTexts::GetLocalizedMessage(std::string_view targetMessage, std::string_view optionalMessage) {
    // If neither message is known, the result is the optional one, unchanged.
    return GetLocalizedMessage(Messages().contains(targetMessage) ? targetMessage : optionalMessage);
}
