#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

// Moves the parts of a model through keyframed states, which boolean parameters choose between. It runs in scaled time
// and keeps its state while it is disabled or inactive. The first state is where it starts. In content:
//
//     Animator:
//       parameters: [{name: isFlying, value: true}]
//       states:
//         - name: FlyIdle
//           tracks: [{target: Wing, channel: RotationZ, curve: 80}]
//           transitions: [{to: Orbit, when: isFlying, is: false, blend: 0.8}]
//         - name: Orbit
//           duration: 4
//           loop: true
//           tracks: [{target: Dish, channel: RotationY, curve: [0, 360]}]
//           transitions: [{to: FlyIdle, when: isFlying}]
//
// A curve runs from 0 to 1 over its state's duration. A channel that the state leaves out has its authored value. A
// transition without `when` is taken at the end of the duration; `blend` is the seconds that the change takes.
class Animator final : public Component {
public:
    enum class Channel { PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, ScaleX, ScaleY, ScaleZ };

    void Declare(Fields& fields) override;

    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    // Jumps to the start of a state and shows it at once, also while disabled.
    void Play(std::string_view stateName);

private:
    struct Parameter {
        std::string name;
        bool value = false;

        void Declare(Fields& fields);
    };
    struct Track {
        Ref<SceneObject> target;
        Channel channel = Channel::PositionX;
        Curve curve;

        void Declare(Fields& fields);
    };
    struct Transition {
        std::string to;
        std::string when;
        bool is = true;
        float blend = 0.25f;

        void Declare(Fields& fields);
    };
    struct State {
        std::string name;
        float duration = 1;
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<Transition> transitions;

        void Declare(Fields& fields);
    };

    using Pose = std::array<float, 9>;  // by channel
    struct Part {
        Ref<SceneObject> object;
        std::array<bool, 3> isAnimated{};  // its position, rotation and scale
        Pose rest{}, blendStart{}, shown{};
    };

    void Update() override;

    std::string FindMistake() const;
    void FindParts();
    void Enter(int state, float blendSeconds);
    void Show();

    std::vector<Parameter> parameters;
    std::vector<State> states;

    std::vector<Part> parts;
    int current = 0;
    float time = 0;   // in the current state
    float blend = 0;  // how long the change to it takes
};
ENUM_NAMES(Animator::Channel, PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, ScaleX, ScaleY, ScaleZ)
