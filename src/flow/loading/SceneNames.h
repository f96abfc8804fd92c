#pragma once

// The files of content/scenes/.
struct SceneNames {
    static constexpr const char* GameScene = "GameScene";
    static constexpr const char* TitleScreen = "TitleScreen";
    static constexpr const char* Loader = "Loader";
    static constexpr const char* Empty = "Empty";
};
