#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/cutscenes/SubtitlesParser.h"

class Text;

namespace VX::Cutscene::Subtitles {

// Shows the subtitle that belongs to a video's time, over a second label that puts a box behind the same words. It
// only moves forward through its entries.
class SubtitlesController final : public Component {
public:
    void Declare(Fields& fields) override;

    void LoadSubtitles(std::string_view subtitles, bool isRightToLeftText);
    void Execute(double videoTime);
    void ClearSubtitles() { SetText({}); }
    void ToggleSubtitles(bool show);
    void SetText(std::string_view text);
    void ConfigureForRightToLeftText(bool isRightToLeftText) { isRightToLeft = isRightToLeftText; }

private:
    bool Covers(int index, double videoTime) const;

    Ref<Text> _subtitleText, _markText;

    std::vector<SubtitleEntry> _subtitleEntries;
    int _currentSubtitleIndex = -1;
    bool isRightToLeft = false;
};

}  // namespace VX::Cutscene::Subtitles
