#include "ui/cutscenes/SubtitlesController.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextDirection.h"

namespace VX::Cutscene::Subtitles {

void SubtitlesController::Declare(Fields& fields) {
    fields.Add("_subtitleText", _subtitleText);
    fields.Add("_markText", _markText);
}

void SubtitlesController::LoadSubtitles(std::string_view subtitles, bool isRightToLeftText) {
    _subtitleEntries = SubtitlesParser::ParseSrt(subtitles);
    _currentSubtitleIndex = -1;
    ConfigureForRightToLeftText(isRightToLeftText);
    ClearSubtitles();
}

void SubtitlesController::Execute(double videoTime) {
    if (_currentSubtitleIndex >= 0 && Covers(_currentSubtitleIndex, videoTime)) return;

    for (int index = _currentSubtitleIndex + 1; index < std::ssize(_subtitleEntries); ++index) {
        if (!Covers(index, videoTime)) continue;
        _currentSubtitleIndex = index;
        return SetText(_subtitleEntries[index].Text);
    }
    if (!_subtitleText->String().empty()) ClearSubtitles();
}

bool SubtitlesController::Covers(int index, double videoTime) const {
    return _subtitleEntries[index].StartTime <= videoTime && videoTime <= _subtitleEntries[index].EndTime;
}

void SubtitlesController::ToggleSubtitles(bool show) {
    _subtitleText->SetEnabled(show);
    _markText->SetEnabled(show);
}

void SubtitlesController::SetText(std::string_view text) {
    const std::string directed = WithDirection(text, isRightToLeft);
    _subtitleText->SetText(directed);
    _markText->SetText("<mark color=\"#000000\">" + directed + "</mark>");
}

}  // namespace VX::Cutscene::Subtitles
