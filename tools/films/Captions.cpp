/*
 * Picks the subtitle entry that covers the given film time and types out its text, as a function
 * of that time alone, so nothing here counts from one call to the next.
 */
#include "Captions.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/ui/Text.h"

Captions::Captions(const std::string& film)
    : lines(VX::Cutscene::Subtitles::SubtitlesParser::ParseSrt(
          Content::Load<TextAsset>("videos/" + film + "/English.srt")->Text())),
      plate(Content::LoadTemplate("props/Caption.yaml").Instantiate()->FindDescendant("Plate")) {}

void Captions::Show(double filmTime) const {
    constexpr double LettersPerSecond = 60;
    const auto line = std::ranges::find_if(
        lines, [&](const auto& each) { return each.StartTime <= filmTime && filmTime <= each.EndTime; });
    plate->SetActive(line != lines.end());
    if (line == lines.end()) return;

    Text* words = plate->FindDescendant("Words")->Get<Text>();
    words->SetText(line->Text);
    // At 60 letters a second, a line that starts at 2.0 shows 30 letters at 2.5.
    words->SetVisibleCharacters(static_cast<int>((filmTime - line->StartTime) * LettersPerSecond));
}
