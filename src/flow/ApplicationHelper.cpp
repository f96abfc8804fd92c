/*
 * Applies the engine settings of the title and game scenes. Both Configure methods set all three
 * values, so neither depends on what the other left behind; low resolution halves the render
 * scale.
 */
#include "flow/ApplicationHelper.h"

#include "engine/core/Application.h"
#include "engine/render/RenderSettings.h"

void ApplicationHelper::ConfigureForTitleScreen() {
    SetRenderScale(DefaultRenderScale);
    Application::SetTargetFrameRate(TargetFrameRate);
    Application::KeepScreenAwake(false);
}

void ApplicationHelper::ConfigureForGameScene(bool lowResolution) {
    SetRenderScale(lowResolution ? ARRenderScale : DefaultRenderScale);
    Application::SetTargetFrameRate(TargetFrameRate);
    Application::KeepScreenAwake(true);
}

void ApplicationHelper::SetRenderScale(float scale) { RenderSettings::SetRenderScale(scale); }
