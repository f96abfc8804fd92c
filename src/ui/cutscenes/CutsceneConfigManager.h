#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/TextAsset.h"
#include "engine/video/VideoClip.h"
#include "framework/language/ZQBaseLanguage.h"

namespace VX::Cutscene::Configuration {

struct SubtitlesConfig {
    ZQ::Base::Language::ZQBaseLanguage Language = ZQ::Base::Language::ZQBaseLanguage::English;
    std::shared_ptr<const TextAsset> Subtitles;  // SRT

    void Declare(Fields& fields);
};

// The film that a campaign level opens with.
struct CutsceneConfig {
    int LevelIndex = 0;
    ::VideoClip VideoClip;
    std::vector<SubtitlesConfig> Subtitles;

    void Declare(Fields& fields);
    // English stands in for a language that the film lacks.
    std::string_view GetSubtitlesForLanguage(ZQ::Base::Language::ZQBaseLanguage language,
                                             bool& isRightToLeftText) const;
};

class CutsceneConfigManager final : public Asset {
public:
    void Declare(Fields& fields) override;

    // Null for a level without a cut-scene.
    const CutsceneConfig* TryGetCutsceneData(int levelIndex) const;

private:
    std::vector<CutsceneConfig> _cutscenes;
};

}  // namespace VX::Cutscene::Configuration
