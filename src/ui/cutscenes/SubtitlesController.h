#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/cutscenes/SubtitlesParser.h"

class RectLayout;
class Text;

namespace VX::Cutscene::Subtitles {

// Shows the subtitle that belongs to a video's time as the narration's caption: a plate that is up only while a line
// is, on which the words are typed in. It only moves forward through its entries.
class SubtitlesController final : public Component {
public:
    static constexpr double LettersPerSecond = 60;

    void Declare(Fields& fields) override;

    void LoadSubtitles(std::string_view subtitles, bool isRightToLeftText);
    void Execute(double videoTime);
    void ClearSubtitles() { SetText({}); }
    void ToggleSubtitles(bool show);
    // All of it at once.
    void SetText(std::string_view text);
    // The plate of a right-to-left text stands at the other side, where its lines begin.
    void ConfigureForRightToLeftText(bool isRightToLeftText);

private:
    bool Covers(int index, double videoTime) const;
    void ShowPlate();

    Ref<Text> _subtitleText;
    Ref<RectLayout> _plate;  // holds the words; authored for left-to-right text

    std::vector<SubtitleEntry> _subtitleEntries;
    int _currentSubtitleIndex = -1;
    bool isRightToLeft = false;
    bool isSwitchedOn = true;
};

}  // namespace VX::Cutscene::Subtitles
