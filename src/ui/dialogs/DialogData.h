#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/ui/Image.h"
#include "framework/language/ZQBaseLanguage.h"
#include "ui/dialogs/DialogEvents.h"

class AudioClip;

namespace VX::Dialog::Configuration {

struct DialogCharacterData final : Asset {
    std::string Name;
    Sprite Portrait;
    ::Color Color;

    void Declare(Fields& fields) override;
};

struct DialogLineSubtitlesData {
    ZQ::Base::Language::ZQBaseLanguage Language = ZQ::Base::Language::ZQBaseLanguage::English;
    std::string Text;

    void Declare(Fields& fields);
};

// One thing said. The speaker and the voice are optional.
struct DialogLineData final : Asset {
    enum class CharacterHideMode { None, Self, Opposite };

    std::shared_ptr<const DialogCharacterData> Character;
    CharacterHideMode CharacterHideModeOnLineEnd = CharacterHideMode::None;
    bool IsLeft = false;  // the speaker's side
    std::shared_ptr<::AudioClip> AudioClip;
    float EndDelay = 0;  // seconds after the voice
    std::vector<DialogLineSubtitlesData> Subtitles;

    void Declare(Fields& fields) override;
    float Duration() const;
    // English stands in for a language that the line lacks.
    std::string_view GetSubtitlesForLanguage(ZQ::Base::Language::ZQBaseLanguage language,
                                             bool& isRightToLeftText) const;
};
ENUM_NAMES(DialogLineData::CharacterHideMode, None, Self, Opposite)

// The events that a dialog answers, and how often.
struct DialogConfig {
    struct LimitQuota {
        bool HasLimit = false;
        int MaxQuota = 1;

        void Declare(Fields& fields);
    };

    std::vector<Dialog::Events::DialogStandardEvents> StandardEvents;
    std::vector<Dialog::Events::DialogPlanetEvents> PlanetEvents;
    std::vector<Dialog::Events::DialogSpaceshipEvents> SpaceshipEvents;
    std::vector<std::string> Events;
    bool IsOptional = false;  // a note for the writers
    LimitQuota Limit;

    void Declare(Fields& fields);
    // Nothing answers None or an empty name.
    bool Answers(Dialog::Events::DialogStandardEvents event) const;
    bool Answers(Dialog::Events::DialogPlanetEvents event) const;
    bool Answers(Dialog::Events::DialogSpaceshipEvents event) const;
    bool Answers(std::string_view eventName) const;
};

struct DialogData final : Asset {
    DialogConfig Configuration;
    std::vector<std::shared_ptr<const DialogLineData>> Lines;

    void Declare(Fields& fields) override;
};

}  // namespace VX::Dialog::Configuration
