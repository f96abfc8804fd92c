#pragma once

#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "foundation/settings/PlayerName.h"

class OAIBehaviour;

// Which personality each computer player has. A level can bring its own, for some players or all.
class OAISettings final : public Asset {
public:
    struct OAIPlayerBehaviour {
        void Declare(Fields& fields);

        PlayerName playerName = PlayerName::None;
        std::shared_ptr<const OAIBehaviour> behaviour;
    };

    OAISettings() = default;
    explicit OAISettings(std::vector<OAIPlayerBehaviour> behaviours) : playerBehaviours(std::move(behaviours)) {}

    void Declare(Fields& fields) override;

    const OAIBehaviour* GetPlayerBehaviour(PlayerName playerName) const;  // null without an entry

private:
    std::vector<OAIPlayerBehaviour> playerBehaviours;
};
