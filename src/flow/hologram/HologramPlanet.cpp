/*
 * Runs a pooled preview planet: its coloured model, its ships, its input and its reveal. The
 * colour has to be set before the reveal, because colouring a planet as enemy or empty stops the
 * growth tween and shrinks the model to 0. ShowPlanetIstantly or EnableWhenScanned then reveals
 * it, and planetActive records that. Deactivate clears the flag, so the pooled object can be
 * revealed again in its next use.
 */
#include "flow/hologram/HologramPlanet.h"

#include "battle/planets/PlanetScaleSettings.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "flow/hologram/HologramLevelSettings.h"
#include "flow/hologram/HologramSpaceshipGroup.h"
#include "flow/input/GeneralInputReceiver.h"
#include "foundation/settings/SettingsConnector.h"

namespace {

constexpr ShaderProperty GlitchEnabledId{"_GlitchEnabled"};
constexpr ShaderProperty GlitchRandomModifierId{"_GlitchRandomModifier"};

}  // namespace

void HologramPlanet::Declare(Fields& fields) {
    fields.Add("planetModel", planetModel);
    fields.Optional("energyFX", energyFX);
    fields.Add("scannerFX", scannerFX);
    fields.Add("inputReceiver", inputReceiver);
    fields.Add("playerPlanetMaterial", playerPlanetMaterial);
    fields.Add("unkownPlanetMaterial", unkownPlanetMaterial);
    fields.Add("emptyPlanetMaterial", emptyPlanetMaterial);
    fields.Add("planetScaleUpDuration", planetScaleUpDuration);
    fields.Add("planetScaleUpEase", planetScaleUpEase);
    fields.Add("glitchRandomModifierRangeMin", glitchRandomModifierRangeMin);
    fields.Add("glitchRandomModifierRangeMax", glitchRandomModifierRangeMax);
}

void HologramPlanet::Initialize() {
    PooledObject::Initialize();
    SpawnSpaceshipGroupOnPlanet();
}

void HologramPlanet::SpawnSpaceshipGroupOnPlanet() {
    spaceshipGroup =
        SettingsConnector::Instance()->HologramLevelSettings()->HologramSpaceshipGroup().Instantiate(Object());
    // Centred on the planet, because the ships are scattered around the group's own position.
    spaceshipGroup->Object()->SetLocalPose(Vec3(0), Quat());
    spaceshipGroup->Initialize();
    spaceshipGroup->Hide();
}

void HologramPlanet::Dispose() {
    PooledObject::Dispose();
    spaceshipGroup->Dispose();
}

// Restores the hidden, unrevealed state with input on. The colour, the scale and showSpaceShips
// keep their last values, so the next use has to set them.
void HologramPlanet::Deactivate() {
    // A tween left running would go on scaling the model of a planet that is back in its pool.
    KillAlphaTween();
    ClearHologramSpaceshipGroups();
    PooledObject::Deactivate();
    ToggleEnergyFX(false);
    ToggleInputReceiver(true);
    planetModel->Object()->SetActive(false);
    planetActive = false;
}

void HologramPlanet::Execute() {
    if (showSpaceShips) spaceshipGroup->ExecuteGroup();
}

Vec3 HologramPlanet::LocalPosition() const { return Object()->LocalPosition(); }

void HologramPlanet::ScaleForPopulation(int population) {
    // Kept as well as applied, because ShowSpaceships hands it to the group to find the radius for
    // the ships. It therefore has to be set before the reveal.
    scale = SettingsConnector::Instance()->PlanetScaleSettings()->GetScaleForPopulation(population);
    Object()->SetLocalScale(scale);
}

void HologramPlanet::SetPlanetColorAsPlayer() {
    planetModel->SetSharedMaterial(playerPlanetMaterial);
    scannerFX->SetActive(false);
}

void HologramPlanet::SetPlanetColorAndEnabledScannerFX(const std::shared_ptr<Material>& targetMaterial) {
    KillAlphaTween();
    planetModel->SetSharedMaterial(targetMaterial);
    planetModel->Object()->SetLocalScale(0);
    // Each planet draws its own value, by default between 0.1 and 1, so their glitches differ. It
    // is written after the shared material is assigned, so that it lands in the instance of the
    // new material.
    planetModel->MaterialInstance()->SetFloat(
        GlitchRandomModifierId, Random::Range(glitchRandomModifierRangeMin, glitchRandomModifierRangeMax));
    scannerFX->SetActive(true);
}

void HologramPlanet::ToggleGitch(bool enable) { planetModel->MaterialInstance()->SetInt(GlitchEnabledId, enable); }

void HologramPlanet::ToggleEnergyFX(bool toggle) {
    if (energyFX) energyFX->SetActive(toggle);
}

void HologramPlanet::ToggleSpaceships(bool toggle) {
    showSpaceShips = toggle;
    if (toggle) {
        // This only activates the group's object; the ships appear when a scanned reveal calls
        // ShowSpaceships.
        spaceshipGroup->Object()->SetActive(true);
    } else {
        ClearHologramSpaceshipGroups();
    }
}

void HologramPlanet::ToggleInputReceiver(bool toggle) {
    toggle ? inputReceiver->EnableInput() : inputReceiver->DisableInput();
}

// Unlike EnableWhenScanned, this raises no event and starts no ships. Setting planetActive also
// keeps a later scan from revealing the planet again.
void HologramPlanet::ShowPlanetIstantly() {
    planetModel->Object()->SetLocalScale(1);
    planetModel->Object()->SetActive(true);
    planetActive = true;
}

void HologramPlanet::EnableWhenScanned() {
    // The scanner calls this at every step for each planet within its reach, so repeated calls
    // have to end here.
    if (IsAvailable() || planetActive) return;

    // Set before the event is raised, so that a handler sees the planet as revealed and a nested
    // call returns at once.
    planetActive = true;
    planetModel->Object()->SetActive(true);
    // The tween is given only its end scale of 1, so the growth starts from this 0.
    planetModel->Object()->SetLocalScale(0);
    FadeInPlanetAndSpaceships();
    OnPlanetBecameActive(this);
}

void HologramPlanet::FadeInPlanetAndSpaceships() {
    KillAlphaTween();
    alphaTween = Tween::Scale(this, planetModel->Object(), Vec3(1), planetScaleUpDuration).Eased(planetScaleUpEase);
    ShowSpaceships(false);
}

void HologramPlanet::ShowSpaceships(bool instantly) {
    if (showSpaceShips) spaceshipGroup->Show(instantly, scale);
}

void HologramPlanet::ClearHologramSpaceshipGroups() {
    spaceshipGroup->Hide();
    spaceshipGroup->Object()->SetActive(false);
}
