#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/scene/Routine.h"

// One-shot delayed calls, in scaled or in real time:
//
//     pendingEnd = InvokeHelper::Invoke(this, &Flare::End, 2.0f);
//     InvokeHelper::Invoke(this, [this, id] { Hide(id); }, 0.5f);
//
// A call runs in a later frame, never inside Invoke, and waits through scene loads and the deactivation of its owner.
// It is dropped when its owner is destroyed, so give one whenever the action uses an object.
class InvokeHelper {
public:
    using Handle = RoutineHandle;  // a default one stands for no call
    using Action = std::function<void()>;

    // `method` is a method of the owner, or a closure.
    template <std::derived_from<Tracked> Owner, class Method>
    static Handle Invoke(Owner* owner, Method method, float waitingTime) {
        return LocalInvoke(owner, Bind(owner, std::move(method)), waitingTime, false);
    }
    template <std::derived_from<Tracked> Owner, class Method>
    static Handle InvokeRealTime(Owner* owner, Method method, float waitingTime) {
        return LocalInvoke(owner, Bind(owner, std::move(method)), waitingTime, true);
    }

    static Handle Invoke(Action method, float waitingTime);
    static Handle InvokeRealTime(Action method, float waitingTime);

    template <class T, std::invocable<T> Method>
    static Handle Invoke(Method method, T parameter, float waitingTime) {
        return Invoke([=] { method(parameter); }, waitingTime);
    }
    template <class T, std::invocable<T> Method>
    static Handle InvokeRealTime(Method method, T parameter, float waitingTime) {
        return InvokeRealTime([=] { method(parameter); }, waitingTime);
    }

    // Harmless on a call that has run or was cancelled.
    static void CancelInvoke(Handle invoke) { invoke.Stop(); }

    // The same wait, in scaled time, as a routine for the caller to start.
    static Routine DelayRun(Action action, float delayTime);

private:
    template <class Owner, class Method>
    static Action Bind([[maybe_unused]] Owner* owner, Method method) {
        if constexpr (std::is_member_function_pointer_v<Method>) {
            return [owner, method] { (owner->*method)(); };
        } else {
            return method;
        }
    }

    static Handle LocalInvoke(const Tracked* owner, Action method, float waitingTime, bool realTime);
};
