/*
 * Puts permission questions to the device's service under full Android names and brings its
 * answers back to the main thread. A request makes one callback object, which the service calls on
 * whichever thread it likes. That object posts an action to the dispatcher's locked inbox, and the
 * dispatcher's Update runs it a frame later, raising OnAuthorized or OnDenied on the helper.
 * Requests belong on the main thread, since making the callback may create the dispatcher's scene
 * object.
 */
#include "framework/permissions/ZQPermissionHelperAndroid.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"
#include "platform/PermissionService.h"

namespace ZQ::Permissions::Platform::Android {

namespace {

constexpr std::string_view AndroidPermissionPrefix = "android.permission.";
constexpr std::array AndroidPermissions{ZQPermissionType::Camera, ZQPermissionType::Microphone,
                                        ZQPermissionType::AndroidWriteExternalStorage};

PermissionService& Service() { return Device::Current().Permissions(); }

std::string FullName(std::string_view permission) { return std::string(AndroidPermissionPrefix).append(permission); }

bool CheckIsKnown(std::string_view permission) {
    if (std::ranges::find(AndroidPermissions, permission) != AndroidPermissions.end()) return true;
    Log::Info("Android platform don't have this permission! Please check the permission belongs to Android platform!");
    return false;
}

}  // namespace

void ZQPermissionHelperAndroid::ShowAppSettings() { Service().ShowAppSettings(); }

bool ZQPermissionHelperAndroid::HasPermission(std::string_view permission) const {
    // The check comes first, so an unknown name gives false and the service is not asked.
    return CheckIsKnown(permission) && Service().HasPermission(FullName(permission));
}

bool ZQPermissionHelperAndroid::CanRequestPermission(std::string_view permission) const {
    return Service().CanRequestPermission(FullName(permission));
}

void ZQPermissionHelperAndroid::RequestPermission(std::string_view permission) {
    if (!CheckIsKnown(permission)) return;

    // The callback may outlive both the caller's text and this helper, so it holds its own copy of
    // the name and a Ref that is tested before use.
    const auto receiver = std::make_shared<ZQPermissionCallBackAndroid>(
        [self = Ref(this), name = std::string(permission)](std::string_view result) {
            if (self) self->RequestPermissionCallBack(name, result);
        });
    Service().RequestPermission(FullName(permission),
                                [receiver](std::string_view result) { receiver->OnRequestPermissionResult(result); });
}

void ZQPermissionHelperAndroid::RequestPermissionCallBack(std::string_view permission, std::string_view result) {
    // A text that converts to no status, or to NotDetermined, matches neither test and raises no
    // event.
    const std::optional<ZQPermissionStatus> status = KNPermissionConverter::ConvertStringToPermissionStatusEnum(result);
    if (status == ZQPermissionStatus::Authorized) OnAuthorized(permission);
    if (status == ZQPermissionStatus::Denied) OnDenied(permission);
}

void ZQPermissionDispatcherAndroid::Inbox::ExecuteOnMainThread(Action action) {
    const std::lock_guard lock(mutex);
    if (action) actions.push_back(std::move(action));
}

std::vector<ZQPermissionDispatcherAndroid::Action> ZQPermissionDispatcherAndroid::Inbox::TakeAll() {
    const std::lock_guard lock(mutex);
    // Swapping the list out under the lock lets the actions run later without it, so an action may
    // post another without a deadlock.
    return std::exchange(actions, {});
}

ZQPermissionDispatcherAndroid* ZQPermissionDispatcherAndroid::Instance() {
    if (!instance) instance = Scenes::CreateKept("ZQPermissionDispatcherAndroid")->Add<ZQPermissionDispatcherAndroid>();
    return instance;
}

void ZQPermissionDispatcherAndroid::Update() {
    // Runs the batch taken by the previous Update and keeps the new one for the next: an action
    // taken in Update 5 runs in Update 6.
    for (const Action& action : std::exchange(dueNextFrame, inbox->TakeAll())) action();
}

ZQPermissionCallBackAndroid::ZQPermissionCallBackAndroid(PermissionResult callBack)
    : callBack(std::move(callBack)), inbox(ZQPermissionDispatcherAndroid::Instance()->SharedInbox()) {}

void ZQPermissionCallBackAndroid::OnRequestPermissionResult(std::string_view result) {
    // If the inbox has gone with its dispatcher, the answer is dropped.
    if (const auto open = inbox.lock()) {
        open->ExecuteOnMainThread(
            [self = shared_from_this(), text = std::string(result)] { self->ExecuteCallBack(text); });
    }
}

void ZQPermissionCallBackAndroid::ExecuteCallBack(std::string_view result) {
    // Emptying callBack before the call makes a second answer find nothing to run, even one that
    // comes during the call.
    if (const PermissionResult once = std::exchange(callBack, nullptr)) once(result);
}

}  // namespace ZQ::Permissions::Platform::Android
