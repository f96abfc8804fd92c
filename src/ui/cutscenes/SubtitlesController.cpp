#include "ui/cutscenes/SubtitlesController.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextDirection.h"

namespace VX::Cutscene::Subtitles {

void SubtitlesController::Declare(Fields& fields) {
    fields.Add("subtitleText", subtitleText);
    fields.Add("markText", markText);
}

void SubtitlesController::LoadSubtitles(std::string_view subtitles, bool isRightToLeftText) {
    subtitleEntries = SubtitlesParser::ParseSrt(subtitles);
    currentSubtitleIndex = -1;
    ConfigureForRightToLeftText(isRightToLeftText);
    ClearSubtitles();
}

void SubtitlesController::Execute(double videoTime) {
    if (currentSubtitleIndex >= 0 && Covers(currentSubtitleIndex, videoTime)) return;

    for (int index = currentSubtitleIndex + 1; index < std::ssize(subtitleEntries); ++index) {
        if (!Covers(index, videoTime)) continue;
        currentSubtitleIndex = index;
        return SetText(subtitleEntries[index].Text);
    }
    if (!subtitleText->String().empty()) ClearSubtitles();
}

bool SubtitlesController::Covers(int index, double videoTime) const {
    return subtitleEntries[index].StartTime <= videoTime && videoTime <= subtitleEntries[index].EndTime;
}

void SubtitlesController::ToggleSubtitles(bool show) {
    subtitleText->SetEnabled(show);
    markText->SetEnabled(show);
}

void SubtitlesController::SetText(std::string_view text) {
    const std::string directed = WithDirection(text, isRightToLeft);
    subtitleText->SetText(directed);
    markText->SetText("<mark color=\"#000000\">" + directed + "</mark>");
}

}  // namespace VX::Cutscene::Subtitles
