#pragma once

namespace ZQ::Haptics {

// The system's numbers for the feedback it gives its own controls, read from the device once at start-up. Until then,
// and for a name the device does not know, a feedback is Unknown and plays nothing.
class AndroidFeedbackConstants {
public:
    class Feedback {
    public:
        static constexpr int Unknown = -1;

        constexpr Feedback() = default;
        constexpr explicit Feedback(int id) : id(id) {}

        constexpr int Id() const { return id; }

    private:
        int id = Unknown;
    };

    // Start-up hook, before the first scene loads.
    static void Initialize();

    static Feedback ClockTick();
    static Feedback ContextClick();
    static Feedback KeyboardPress();
    static Feedback KeyboardRelease();
    static Feedback KeyboardTap();
    static Feedback LongPress();
    static Feedback TextHandleMove();
    static Feedback VirtualKey();
    static Feedback VirtualKeyRelease();
};

}  // namespace ZQ::Haptics
