/*
 * Passes the game's notification calls on to the Android handler, filling in the badge and icons
 * that its notifications share.
 */
#include "framework/notifications/ZQLocalNotificationManager.h"

#include <utility>

#include "engine/core/PerRun.h"
#include "framework/notifications/NotificationHandlerAndroid.h"

namespace {

PerRun<NotificationHandlerAndroid> notificationHandler;

}  // namespace

void ZQLocalNotificationManager::Initialize() {
    Handler().Initialize();
    // Needs the handler's Initialize before it, which loads the numbers recorded by earlier runs;
    // without them the handler could not cancel those notifications one by one.
    CancelAllNotifications();
}

void ZQLocalNotificationManager::RegisterLocalNotification(std::string_view notificationID,
                                                           std::chrono::seconds remainingTime, std::string title,
                                                           std::string body) {
    Handler().RegisterLocalNotification(notificationID, remainingTime,
                                        {.title = std::move(title),
                                         .body = std::move(body),
                                         .badge = 1,
                                         .smallIcon = "small_icon",
                                         .largeIcon = "large_icon"});
}

// The rest of the class knows the handler only by its interface, so the choice of platform lies
// here.
INotificationHandler& ZQLocalNotificationManager::Handler() { return *notificationHandler; }
