/*
 * Walks the player through a first attack by moving one marker and one popup between two prepared
 * targets. Begin builds the targets and starts the opening dialog; when that dialog ends,
 * ContinueTutorial subscribes to the human player's events, and from then on each selection
 * decides where the hints point. The first order takes the hints and those subscriptions away,
 * while completion waits for the level's own finished event. The dialog callbacks check IsActive
 * before they touch the hints, so one that comes after the step has ended does nothing.
 */
#include "flow/tutorials/Tutorial_Gameplay.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "battle/planets/Planet.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "battle/players/PlayerColor.h"
#include "battle/players/PlayerHuman.h"
#include "flow/GameManager.h"
#include "flow/tutorials/TutorialSettings.h"
#include "flow/tutorials/TutorialTexts.h"
#include "framework/base/ZQDebugLog.h"
#include "levels/LevelController.h"
#include "ui/dialogs/DialogController.h"
#include "ui/panels/UIPanelInGame.h"

using VX::Dialog::DialogConstants;
using VX::Dialog::DialogController;

std::string Tutorial_Gameplay::SetPlayerColorInHintText(std::string targetString, Color color) {
    // Clamping first keeps each channel within 0 to 255, so it always fits two hex digits: 0.5
    // gives 127.5, which rounds to 128, written as 80.
    const auto byte = [](float part) { return std::lrint(Math::Clamp01(part) * 255); };
    const std::string code = fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
    // Each pass searches from the start again. The loop ends because the inserted code, a # and
    // six hex digits, can't contain the tag.
    for (size_t at = 0; (at = targetString.find(TutorialTexts::ColorTag)) != std::string::npos;)
        targetString.replace(at, TutorialTexts::ColorTag.size(), code);
    return targetString;
}

// The hint is translated before the colour goes in, because the lookup needs the text with its tag
// still in place. The id must belong to a planet of the current level, as its data is read
// straight away.
Tutorial_Gameplay::Target Tutorial_Gameplay::TargetAt(int planetId, const char* hint) {
    const PlanetData* planet = PlanetWithId(planetId);
    const Color color = PlayerColor(planet->OwnerName());
    return {planet->Position(), color, SetPlayerColorInHintText(TutorialTexts::GetLocalizedMessage(hint), color)};
}

void Tutorial_Gameplay::Begin() {
    ZQ::Base::ZQDebugLog::Log<Tutorial_Gameplay>("Starting Gameplay tutorial.");
    selectPlanetFX = MakeHint(Settings().SelectPlanetFX(), GameManager::InstanceTransform());
    popup = MakeHint(Settings().WorldSpacePopup(), GameManager::InstanceTransform());
    player = TargetAt(PlayerPlanetId, TutorialTexts::SelectPlayerPlanetHint);
    enemy = TargetAt(EnemyPlanetId, TutorialTexts::AttackEnemyPlanetHint);
    isAwaitingFirstMove = false;
    // Completion hangs on the end of the level and not on the attack, so the step stays active
    // after its hints are gone.
    LevelController::Current()->OnLevelGameplayFinished.Add(this, [this] {
        ZQ::Base::ZQDebugLog::Log<Tutorial_Gameplay>("Gameplay tutorial complete.");
        Complete();
    });

    // Selection stays off during the opening dialog; ContinueTutorial turns it on again.
    TogglePlanetSelection(false);
    DialogController::Instance()->TryStartLevelDialog(
        DialogConstants::OnaBrisk_PointingAtRebels, [this] { ContinueTutorial(); },
        [this](int line) { Dialog_OnLineEnd(line); });
}

void Tutorial_Gameplay::Release() {
    LevelController::Current()->OnLevelGameplayFinished.RemoveAll(this);
    InGamePanel()->OnButtonChangeViewHold.RemoveAll(this);
    // After a first order this has already run once, so it runs a second time here.
    StopPointing();
}

// The opening dialog's first line is about the enemy.
void Tutorial_Gameplay::Dialog_OnLineEnd(int line) {
    if (!IsActive()) return;

    selectPlanetFX->Object()->SetLocalPosition(enemy.position);
    line == 0 ? selectPlanetFX->Show() : selectPlanetFX->Hide();
}

void Tutorial_Gameplay::ContinueTutorial() {
    if (!IsActive()) return;

    Human()->OnPlanetSelected.Add(this, &Tutorial_Gameplay::Human_OnPlanetSelected);
    Human()->OnExecuteMove.Add(this, &Tutorial_Gameplay::Human_OnExecuteMove);
    // This subscription outlives StopPointing and is removed only in Release, so holding the
    // button still blocks selection after the first order.
    InGamePanel()->OnButtonChangeViewHold.Add(this, [](bool isHolding) { TogglePlanetSelection(!isHolding); });
    TogglePlanetSelection(true);
    PointAt(player);
}

// Both targets share the same two hints, so text, colour and position are all overwritten before
// each Show.
void Tutorial_Gameplay::PointAt(const Target& target) {
    popup->SetText(target.text);
    popup->SetGraphicsColor(target.color);
    popup->Object()->SetLocalPosition(target.position);
    popup->Show();
    selectPlanetFX->Object()->SetLocalPosition(target.position);
    selectPlanetFX->Show();
}

// The subscriptions go before the hints do: a later selection would otherwise reach PointAt, which
// uses them.
void Tutorial_Gameplay::StopPointing() {
    Human()->OnPlanetSelected.RemoveAll(this);
    Human()->OnExecuteMove.RemoveAll(this);
    DestroyHints();
}

void Tutorial_Gameplay::Human_OnPlanetSelected(Planet* planet) {
    // No planet, or one that the human doesn't own, sends the hints back to the player's planet.
    if (!planet || !PlanetDataExtensions::HasHumanOwner(planet->Data())) return PointAt(player);
    // The exchange returns the old value and leaves true behind. The first own planet selected
    // gets false and goes on to the dialog below; each later one gets true and points at the enemy
    // at once.
    if (std::exchange(isAwaitingFirstMove, true)) return PointAt(enemy);

    TogglePlanetSelection(false);
    popup->Hide();
    selectPlanetFX->Hide();
    DialogController::Instance()->TryStartLevelDialog(DialogConstants::Introducing_TarekVolund, [this] {
        if (!IsActive()) return;
        TogglePlanetSelection(true);
        PointAt(enemy);
    });
}

void Tutorial_Gameplay::Human_OnExecuteMove() {
    DialogController::Instance()->TryStartLevelDialog(DialogConstants::Attacking_TarekVolund);
    // This also removes the subscription that led here, so only the first order is answered.
    StopPointing();
}
