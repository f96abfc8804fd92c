#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/settings/PlayerName.h"

class CanvasGroup;
class Line;
class ParticleSystem;
class Text;

// Marks, in the preview, where reinforcements will come from and which planet they fly to. A reward's marker also
// shows the number of its ships.
class HologramSpawnerPoint final : public Component {
public:
    void Declare(Fields& fields) override;

    void Initialize();
    void Execute();

    // The position is relative to the world root, like the marker's own.
    void SetPositionAndColor(PlayerName playerName, Vec3 targetPlanetPosition);
    void SetPositionAndColorWithPopup(PlayerName playerName, Vec3 targetPlanetPosition, const std::string& text);

    void AnimateLine(bool animateInstantly);
    // Ends in the marker's destruction.
    void FadeOut();

private:
    void ConfigureLineColor(PlayerName playerName);
    void ConfigureLinePosition(Vec3 targetPlanetPosition);
    void SetLineAlpha(float alpha);
    void OnAnimateInComplete();

    Ref<Line> line;
    Ref<ParticleSystem> particleFX;
    float lineSpawnDelay = 0.5f;
    float fadeOutDuration = 0.3f;
    Ref<CanvasGroup> popup;
    Ref<Text> popupText;

    Tween lineAlphaTweener;
    bool popupEnabled = false;
};
