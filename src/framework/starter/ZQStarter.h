#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ZQ::Starter {

class ZQStarterAnimation;

// For a build that opens with a splash scene, named "ZQStarter": it plays the animation below it, loads the next scene
// behind that, and fades out when that scene releases it.
class ZQStarter final : public Component {
public:
    static bool IsPresent() { return instance.Get() != nullptr; }
    // Only the first call does anything.
    static void Release();

    void Declare(Fields& fields) override;

private:
    void Start() override;

    static inline Ref<ZQStarter> instance;

    std::string nextScene;

    Ref<ZQStarterAnimation> zqStarterAnimation;
    bool isReleasePending = false;
};

}  // namespace ZQ::Starter
