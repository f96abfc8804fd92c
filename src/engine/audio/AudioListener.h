#pragma once

#include "engine/scene/Component.h"

// The player's ears, usually on the main camera. Of several, the one enabled last hears; with none, positional sounds
// play as if they were not.
class AudioListener final : public Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;
};
