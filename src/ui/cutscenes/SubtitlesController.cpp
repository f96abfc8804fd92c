/*
 * Turns parsed subtitle entries into a caption that follows a video's time. LoadSubtitles fills
 * the list and rewinds it; Execute then finds the entry that covers the given time, sets its text
 * and uncovers its letters. Changes of text go through SetText, which lets ShowPlate decide
 * whether the plate is up.
 */
#include "ui/cutscenes/SubtitlesController.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextDirection.h"

namespace VX::Cutscene::Subtitles {
namespace {

// Across the vertical middle of its parent.
void Mirror(RectLayout& rect) {
    const Anchor anchor = rect.Anchor();
    const Vec2 pivot = rect.Pivot(), position = rect.AnchoredPosition();
    // The edges swap as they are mirrored, so that min stays below max: 0.1 to 0.4 becomes 0.6 to
    // 0.9.
    rect.SetAnchor({{1 - anchor.max.x, anchor.min.y}, {1 - anchor.min.x, anchor.max.y}});
    rect.SetPivot({1 - pivot.x, pivot.y});
    rect.SetAnchoredPosition({-position.x, position.y});
}

}  // namespace

void SubtitlesController::Declare(Fields& fields) {
    fields.Add("_subtitleText", _subtitleText);
    fields.Add("_plate", _plate);
}

void SubtitlesController::LoadSubtitles(std::string_view subtitles, bool isRightToLeftText) {
    _subtitleEntries = SubtitlesParser::ParseSrt(subtitles);
    _currentSubtitleIndex = -1;
    ConfigureForRightToLeftText(isRightToLeftText);
    ClearSubtitles();
}

void SubtitlesController::Execute(double videoTime) {
    const auto typeIn = [&] {
        // Half a second after its start, an entry shows 30 letters.
        const double typing = (videoTime - _subtitleEntries[_currentSubtitleIndex].StartTime) * LettersPerSecond;
        _subtitleText->SetVisibleCharacters(static_cast<int>(typing));
    };
    if (_currentSubtitleIndex >= 0 && Covers(_currentSubtitleIndex, videoTime)) return typeIn();

    // The search begins after the current entry, so an earlier one does not come back if the time
    // does.
    for (int index = _currentSubtitleIndex + 1; index < std::ssize(_subtitleEntries); ++index) {
        if (!Covers(index, videoTime)) continue;
        _currentSubtitleIndex = index;
        SetText(_subtitleEntries[index].Text);
        return typeIn();
    }
    // Reached between entries; the test keeps the text from being set again on each call.
    if (!_subtitleText->String().empty()) ClearSubtitles();
}

bool SubtitlesController::Covers(int index, double videoTime) const {
    // Both ends count, so at an instant shared by two entries the current one stays.
    return _subtitleEntries[index].StartTime <= videoTime && videoTime <= _subtitleEntries[index].EndTime;
}

void SubtitlesController::ToggleSubtitles(bool show) {
    isSwitchedOn = show;
    ShowPlate();
}

void SubtitlesController::SetText(std::string_view text) {
    _subtitleText->SetText(WithDirection(text, isRightToLeft));
    // -1 lifts the letter limit that typing in the last entry left behind.
    _subtitleText->SetVisibleCharacters(-1);
    ShowPlate();
}

void SubtitlesController::ConfigureForRightToLeftText(bool isRightToLeftText) {
    // Mirroring twice restores the plate, so it is done only when the direction changes.
    if (isRightToLeftText != isRightToLeft) Mirror(*_plate);
    isRightToLeft = isRightToLeftText;
}

void SubtitlesController::ShowPlate() { _plate->Object()->SetActive(isSwitchedOn && !_subtitleText->String().empty()); }

}  // namespace VX::Cutscene::Subtitles
