/*
 * Every delayed call becomes one routine that waits, checks its owner and then runs the action.
 * Calls without an owner use the host as theirs.
 */
#include "foundation/utilities/InvokeHelper.h"

#include "engine/core/PerRun.h"

namespace {

// Owns the routines for the whole run. The caller's own would end with its StopAllRoutines.
PerRun<Tracked> host;

Routine ExecuteMethodAfterSeconds(Ref<const Tracked> owner, InvokeHelper::Action method, float waitingTime,
                                  bool realTime) {
    Wait wait = realTime ? Wait::RealSeconds(waitingTime) : Wait::Seconds(waitingTime);
    co_await wait;
    // The owner may have been destroyed during the wait.
    if (!owner) co_return;
    // Kept until the action returns, as the action may itself destroy the owner.
    const auto held = owner->Hold();
    method();
}

}  // namespace

InvokeHelper::Handle InvokeHelper::Invoke(Action method, float waitingTime) {
    return LocalInvoke(&*host, std::move(method), waitingTime, false);
}

InvokeHelper::Handle InvokeHelper::InvokeRealTime(Action method, float waitingTime) {
    return LocalInvoke(&*host, std::move(method), waitingTime, true);
}

Routine InvokeHelper::DelayRun(Action action, float delayTime) {
    return ExecuteMethodAfterSeconds(&*host, std::move(action), delayTime, false);
}

InvokeHelper::Handle InvokeHelper::LocalInvoke(const Tracked* owner, Action method, float waitingTime, bool realTime) {
    // Started on the host, so the owner matters only in the check after the wait.
    return Routines::Start(&*host, ExecuteMethodAfterSeconds(owner, std::move(method), waitingTime, realTime));
}
