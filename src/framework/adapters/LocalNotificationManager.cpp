/*
 * Schedules reminders on the device when the player leaves and withdraws them when the player
 * returns. Losing focus and quitting both lead to ScheduleNotifications, which picks messages from
 * the stored campaign progress and hands each to RegisterNotification for translation and
 * registration. Regaining focus first reports a reminder that opened the app and then cancels the
 * rest. That report needs analytics to be running, so it is tried on creation, on focus and again
 * when analytics starts.
 */
#include "framework/adapters/LocalNotificationManager.h"

#include <utility>

#include "engine/core/Translation.h"
#include "engine/scene/Scenes.h"
#include "foundation/data/RuntimeDataManager.h"
#include "framework/analytics/ZQAnalytics.h"
#include "framework/notifications/ZQLocalNotificationManager.h"
#include "platform/Device.h"
#include "platform/NotificationService.h"

using ZQ::Analytics::ZQAnalytics;
using enum LocalNotificationManager::NotificationID;

namespace {

constexpr int MiddleLevel = 15;
constexpr int LastLevel = 30;

// Gives the source text, which RegisterNotification passes through Translate. A new id needs a
// case here as well as an entry in ENUM_NAMES.
const char* TextOf(LocalNotificationManager::NotificationID id) {
    switch (id) {
        case Notification_FinishedLevel30:
            return Translatable(
                "Commander! Reports incoming of a hostile presence lurking in our worlds! Squadrons awaiting your "
                "orders!");
        case Notification_NotFinishedLevel30:
            return Translatable("Commander! Our enemies are growing stronger. The galaxy needs you!");
        case Notification_FinishedLevel15:
            return Translatable("Commander! The galaxy is almost ours. Let's end this once and for all!");
        case Notification_NotFinishedLevel15:
            return Translatable("Commander! The galactic war is not over yet. We must strike now!");
        case Notification_ComeBack12Hours:
            return Translatable("Commander! The fleet stands ready. Your next conquest awaits!");
        case Notification_ComeBack24Hours:
            return Translatable("Commander! The frontline needs you. Return and lead us to victory!");
    }
    return "";
}

}  // namespace

void LocalNotificationManager::RequestPermissionAtPositiveMoment() {
    if (instance) instance->RequestPermission(nullptr);
}

void LocalNotificationManager::CancelNotifications() { ZQLocalNotificationManager::CancelAllNotifications(); }

void LocalNotificationManager::RequestPermission(std::function<void(NotificationPermission)> completeMethod) {
    Device::Current().Notifications().RequestPermission(std::move(completeMethod));
}

void LocalNotificationManager::OnCreated() {
    if (instance) {
        Object()->SetActive(false);  // it must not hear of a focus change in its last frame
        Object()->Destroy();
        return;
    }
    instance = this;
    Scenes::KeepAcrossLoads(Object());

    // Only the surviving instance gets this far, so a duplicate repeats neither the setup nor the
    // subscription.
    ZQLocalNotificationManager::Initialize();
    ZQAnalytics::OnInitialized.Add(this, &LocalNotificationManager::CheckIfAppWasOpenedFromNotification);
    // Covers the case where analytics started before this object was created and its event is
    // already past.
    CheckIfAppWasOpenedFromNotification();
}

void LocalNotificationManager::OnFocusChanged(bool focused) {
    if (!focused) return ScheduleNotifications();
    CheckIfAppWasOpenedFromNotification();
    CancelNotifications();
}

void LocalNotificationManager::OnQuit() { ScheduleNotifications(); }

void LocalNotificationManager::CheckIfAppWasOpenedFromNotification() {
    // On a cold start analytics is not up yet and would drop the event; its start calls this again.
    if (!ZQAnalytics::IsInitialized()) return;

    if (const std::optional<std::string> id = ZQLocalNotificationManager::GetOpenedNotificationId()) {
        // The id is cleared once it is read, so the next focus change does not report the same
        // opening again.
        ZQLocalNotificationManager::ClearOpenedNotificationId();
        ZQAnalytics::LogEvent(NotificationOpenedEvent, {{NotificationOpenedEventIdParameter, *id}});
    }
}

void LocalNotificationManager::ScheduleNotifications() {
    using std::chrono::days;
    using std::chrono::hours;

    // Losing focus and then quitting runs this twice; clearing first restarts the delays instead
    // of adding to an older set.
    CancelNotifications();
    RegisterNotification(Notification_ComeBack12Hours, hours(12));
    RegisterNotification(Notification_ComeBack24Hours, hours(24));

    const int last = RuntimeDataManager::GetLastLevelCompleted();
    // With level 10 as the last one completed, the messages are NotFinishedLevel30 after 3 days
    // and NotFinishedLevel15 after 8; from 15 to 29 the second becomes FinishedLevel15. At 30 only
    // a gap in the campaign brings a further message, after 10 days, and a full campaign leaves
    // just the two above.
    if (last < LastLevel) {
        RegisterNotification(Notification_NotFinishedLevel30, days(3));
        RegisterNotification(last < MiddleLevel ? Notification_NotFinishedLevel15 : Notification_FinishedLevel15,
                             days(8));
    } else if (!GetMissingCrowns().empty()) {
        RegisterNotification(Notification_FinishedLevel30, days(10));
    }
}

void LocalNotificationManager::RegisterNotification(NotificationID id, std::chrono::seconds delay) {
    ZQLocalNotificationManager::RegisterLocalNotification(EnumName(id), delay, "", Translate(TextOf(id)));
}

std::vector<int> LocalNotificationManager::GetMissingCrowns() {
    const GameCompletionData completion = RuntimeDataManager::GetGameCompletionData();
    std::vector<int> missing;
    // Both ends count, so levels 1 to 30 are checked; the scheduler only asks whether the result
    // is empty.
    for (int level = 1; level <= LastLevel; ++level) {
        if (!completion.IsLevelCompleted(level)) missing.push_back(level);
    }
    return missing;
}
