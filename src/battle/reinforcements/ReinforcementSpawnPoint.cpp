/*
 * Runs one reinforcement as two timelines that take turns in the same tween. Initialize binds the
 * record and the target planet and leaves the line transparent; AnimateIn shows the point, makes
 * the group and sends it; DieDown then puts its own timeline into the tween and ends by switching
 * the object off. Initialize has to come before AnimateIn, which reads its times from the record.
 * The line's fade and scroll have tweens of their own, so Kill stops three.
 */
#include "battle/reinforcements/ReinforcementSpawnPoint.h"

#include "battle/groups/SpaceshipGroup.h"
#include "battle/groups/SpaceshipGroupController.h"
#include "battle/planets/PlanetController.h"
#include "battle/players/PlayerColor.h"
#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/effects/Line.h"
#include "engine/render/effects/ParticleSystem.h"
#include "flow/GameManager.h"
#include "foundation/effects/FXAndSFXManager.h"
#include "foundation/sound/SoundNames.h"
#include "levels/LevelController.h"

namespace {

// Seconds; each of the three counts from the step before it.
constexpr float TimeToMoveSpaceshipGroup = 2;
constexpr float TimeToDisappear = 4;
constexpr float TimeToDisable = 6;

constexpr float LineFadeSeconds = 1;
constexpr float LineScrollSeconds = 0.6f;  // for one repeat of its texture

}  // namespace

void ReinforcementSpawnPoint::Declare(Fields& fields) {
    fields.Add("pointParticles", pointParticles);
    fields.Add("spawnParticles", spawnParticles);
    fields.Add("ownerColoredParticles", ownerColoredParticles);
    fields.Add("line", line);
    // ConfigureLinePosition moves the position at index 1, so that index has to exist.
    fields.Check(
        "line", [this] { return line->PositionCount() == 2; }, "must have two positions");
}

void ReinforcementSpawnPoint::Initialize(std::shared_ptr<const ReinforcementSpawnPointData> spawnPointData) {
    data = std::move(spawnPointData);
    targetPlanetData = LevelController::Current()->PlanetController()->Data()->GetPlanetData(data->TargetPlanetId());
    // The event reports only later moves of the planet; the direct call below places the line's
    // end for the first time.
    targetPlanetData->OnPositionChanged.Add(this, &ReinforcementSpawnPoint::ConfigureLinePosition);
    ConfigureColors();
    ConfigureLinePosition();
}

// The last wait counts from the arrival. With the record's defaults, appearing at 0 and arriving
// at 6, the group is made at 6 seconds and sent at 8; DieDown then stops the particles at 12 and
// disables the object at 18.
void ReinforcementSpawnPoint::AnimateIn() {
    const auto arrival = static_cast<float>(data->TimeToArrive());
    sequence.Kill();
    sequence = Tween::Sequence(this)
                   .CallAt(static_cast<float>(data->TimeToAppear()), [this] { AppearPointAndAnimateLine(); })
                   .CallAt(arrival, [this] { CreateSpaceshipGroup(); })
                   .Wait(TimeToMoveSpaceshipGroup)
                   .OnComplete([this] { MoveSpaceshipGroupAndAnimateOutLine(); });
}

void ReinforcementSpawnPoint::Kill() {
    // There is no planet to unsubscribe from if Initialize has not run.
    if (targetPlanetData) targetPlanetData->OnPositionChanged.RemoveAll(this);
    lineAlphaTweener.Kill();
    lineOffsetTweener.Kill();
    sequence.Kill();
}

float ReinforcementSpawnPoint::GetProgress() const {
    // DieDown reuses the sequence for its own timeline, whose elapsed share would make the
    // progress fall back to 0.
    if (isGoingToDisappear) return 1;
    return sequence.IsActive() ? sequence.Elapsed() / sequence.Duration() : 0;
}

void ReinforcementSpawnPoint::AppearPointAndAnimateLine() {
    pointParticles->Play();
    FadeLine(0, 1);

    const auto scroll = [this](Vec2 offset) { line->MaterialInstance()->SetMainTextureOffset(offset); };
    lineOffsetTweener.Kill();
    // One full repeat of the texture at a steady speed joins up with the next without a jump.
    // Unscaled keeps it scrolling whatever the game's time scale.
    lineOffsetTweener =
        Tween::FromTo(this, Vec2(0), Vec2(-1, 0), LineScrollSeconds, scroll).Eased(Ease::Linear).Repeat().Unscaled();
}

void ReinforcementSpawnPoint::CreateSpaceshipGroup() {
    // A timeline that was started over finds its group still waiting.
    if (spaceshipGroup && !isGoingToDisappear) return;

    spawnParticles->Play();
    GameManager::Instance()->FxAndSfxManager()->PlaySFX(SoundNames_Reinforcement::ReinforcementAppears,
                                                        GameManager::InstanceTransform(), data->Position());
    spaceshipGroup = LevelController::Current()->SpaceshipGroupController()->CreateSpaceshipGroup(
        data->OwnerName(), SpaceshipGroupData::NoPlanet, data->Position(), data->Rotation());
    spaceshipGroup->Data()->Setter().SetCount(data->NumberOfUnits());
}

void ReinforcementSpawnPoint::MoveSpaceshipGroupAndAnimateOutLine() {
    isGoingToDisappear = true;
    // The group had two seconds in which it could go away, so it is checked again before it gets
    // its order.
    if (spaceshipGroup && spaceshipGroup->Data()) {
        LevelController::Current()->MoveSpaceshipGroup(spaceshipGroup, data->TargetPlanetId());
        DieDown();
    }
    OnReinforcementSpawned(this);
}

void ReinforcementSpawnPoint::DieDown() {
    FadeLine(1, 0);
    // The scroll goes on until the line is fully transparent, so it is not seen to stop.
    lineAlphaTweener.OnComplete([this] { lineOffsetTweener.Kill(); });
    sequence = Tween::Sequence(this)
                   .Wait(TimeToDisappear)
                   .Call([this] { pointParticles->StopEmitting(); })
                   .Wait(TimeToDisable)
                   .OnComplete([this] { Disable(); });
}

void ReinforcementSpawnPoint::Disable() {
    Kill();
    Object()->SetActive(false);
    // Raised last, when the tweens are stopped and the object is already inactive.
    OnPointDisabled(this);
}

void ReinforcementSpawnPoint::ConfigureColors() {
    const Color color = PlayerColor(data->OwnerName());
    // Alpha 0 hides the line until FadeLine raises it; the fade keeps the colour set here.
    line->MaterialInstance()->SetMainColor(color.WithAlpha(0));
    for (ParticleSystem* particles : ownerColoredParticles) particles->SetStartColor(color);
}

void ReinforcementSpawnPoint::ConfigureLinePosition() {
    // The planet's position is relative to the world root, while the line wants its own local
    // space, so it goes through world space.
    const Vec3 target = GameManager::InstanceTransform()->PointToWorld(targetPlanetData->Position());
    line->SetPosition(1, line->Object()->PointToLocal(target));
}

void ReinforcementSpawnPoint::FadeLine(float from, float to) {
    const auto setAlpha = [this](float alpha) {
        Material& material = *line->MaterialInstance();
        material.SetMainColor(material.MainColor().WithAlpha(alpha));
    };
    // A fade still running would write the same alpha as the new one.
    lineAlphaTweener.Kill();
    lineAlphaTweener = Tween::FromTo(this, from, to, LineFadeSeconds, setAlpha).Eased(Ease::InOutSine);
}
