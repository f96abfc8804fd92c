#pragma once

#include "engine/content/NamesInCode.h"

// The files of content/scenes/, which the start-up check finds there.
struct SceneNames {
    static inline const SceneName GameScene{"GameScene"};
    static inline const SceneName TitleScreen{"TitleScreen"};
    static inline const SceneName Loader{"Loader"};
    static inline const SceneName Empty{"Empty"};
};
