#pragma once

#include "ui/framework/UIPanelManager.h"

// The title scene's panels. It can hide them, and the scenery with them, while the studio's mark covers the screen.
class TitleScreenUIPanelManager final : public UIPanelManager {
public:
    void Declare(Fields& fields) override;
    void Initialize() override;

    void ToggleTitleScreenContent(bool toggle);

private:
    Ref<SceneObject> titleScreenContent;
};
