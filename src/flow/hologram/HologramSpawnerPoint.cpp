/*
 * Draws one reinforcement marker: a line to the target planet, particles and, for rewards, a popup
 * that turns with the camera. After Initialize has hidden the line, position and colour are set,
 * and then AnimateLine shows the line at once or by a delayed fade. Both ways end in
 * OnAnimateInComplete, which shows or hides the popup. FadeOut ends by destroying the object.
 */
#include "flow/hologram/HologramSpawnerPoint.h"

#include "battle/players/PlayerColor.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/effects/Line.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

constexpr float LineFadeInDuration = 1;
constexpr float LineScrollDuration = 0.6f;

// The target is the present colour with alpha 0, so the hue stays and a half-faded material goes
// on from where it is.
Tween FadeToClear(const Tracked* owner, Renderer* renderer, float seconds) {
    Material* material = renderer->MaterialInstance().get();
    return Tween::Property(owner, material, &Material::MainColor, &Material::SetMainColor,
                           material->MainColor().WithAlpha(0), seconds);
}

}  // namespace

void HologramSpawnerPoint::Declare(Fields& fields) {
    fields.Add("line", line);
    fields.Add("particleFX", particleFX);
    fields.Add("lineSpawnDelay", lineSpawnDelay);
    fields.Add("fadeOutDuration", fadeOutDuration);
    fields.Add("popup", popup);
    fields.Add("popupText", popupText);
    // ConfigureLinePosition writes only index 1; index 0 keeps the position it has in the content.
    fields.Check(
        "line", [this] { return line->PositionCount() == 2; }, "must have two positions");
}

void HologramSpawnerPoint::Initialize() { line->Object()->SetActive(false); }

void HologramSpawnerPoint::Execute() {
    // Using the camera's forward direction, not the direction to the camera, keeps the popup
    // parallel to the screen.
    if (popupEnabled) popup->Object()->SetRotation(Math::LookRotation(Camera::Main()->Object()->Forward()));
}

void HologramSpawnerPoint::SetPositionAndColor(PlayerName playerName, Vec3 targetPlanetPosition) {
    ConfigureLineColor(playerName);
    ConfigureLinePosition(targetPlanetPosition);
}

void HologramSpawnerPoint::SetPositionAndColorWithPopup(PlayerName playerName, Vec3 targetPlanetPosition,
                                                        const std::string& text) {
    // Must be set before AnimateLine, whose completion reads it.
    popupEnabled = true;
    popupText->SetText(text);
    SetPositionAndColor(playerName, targetPlanetPosition);
}

void HologramSpawnerPoint::ConfigureLineColor(PlayerName playerName) {
    // Alpha 0 keeps the line unseen until AnimateLine, which then changes the alpha alone and
    // keeps this colour.
    line->MaterialInstance()->SetMainColor(PlayerColor(playerName).WithAlpha(0));
}

void HologramSpawnerPoint::ConfigureLinePosition(Vec3 targetPlanetPosition) {
    // The line's end is relative to the marker: a planet at (5, 0, 2) and a marker at (1, 0, 2)
    // give (4, 0, 0).
    line->SetPosition(1, targetPlanetPosition - Object()->LocalPosition());
}

void HologramSpawnerPoint::SetLineAlpha(float alpha) {
    Material& material = *line->MaterialInstance();
    material.SetMainColor(material.MainColor().WithAlpha(alpha));
}

void HologramSpawnerPoint::AnimateLine(bool animateInstantly) {
    line->Object()->SetActive(true);
    particleFX->Play();
    if (animateInstantly) {
        SetLineAlpha(1);
        OnAnimateInComplete();
        return;
    }

    // With the default delay of 0.5 seconds the line is fully visible after 1.5 seconds, and only
    // then can the popup appear.
    lineAlphaTweener = Tween::FromTo(this, 0, 1, LineFadeInDuration, [this](float alpha) { SetLineAlpha(alpha); })
                           .Eased(Ease::InOutSine)
                           .Delayed(lineSpawnDelay)
                           .OnComplete([this] { OnAnimateInComplete(); });
    // Each cycle moves the texture by one whole width at constant speed, so a tiling texture shows
    // no jump when it repeats.
    Tween::Property(this, line->MaterialInstance().get(), &Material::MainTextureOffset, &Material::SetMainTextureOffset,
                    {-1, 0}, LineScrollDuration)
        .Eased(Ease::Linear)
        .Delayed(lineSpawnDelay)
        .Repeat();
}

void HologramSpawnerPoint::OnAnimateInComplete() {
    // Turns the popup to the camera before it is shown, not one update later.
    Execute();
    popup->Object()->SetActive(popupEnabled);
}

void HologramSpawnerPoint::FadeOut() {
    // A fade-in still running would work against the fade-out and could show the popup on
    // completion.
    lineAlphaTweener.Kill();
    Tween::Sequence(this)
        .Append(FadeToClear(this, particleFX, fadeOutDuration))
        .Join(FadeToClear(this, line, fadeOutDuration))
        .Join(Tween::Property(this, popup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0, fadeOutDuration))
        .OnComplete([this] { Object()->Destroy(); });
}
