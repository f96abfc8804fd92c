#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/permissions/IZQPermissionHelper.h"

namespace ZQ::Permissions::Platform::Android {

// Asks the device's permission service. An answer is raised on the main thread, a frame after it arrived.
class ZQPermissionHelperAndroid final : public Core::IZQPermissionHelper {
public:
    void ShowAppSettings() override;
    bool HasPermission(std::string_view permission) const override;
    void RequestPermission(std::string_view permission) override;
    bool CanRequestPermission(std::string_view permission) const override;

private:
    void RequestPermissionCallBack(std::string_view permission, std::string_view result);
};

// Brings the answers from whichever thread they arrive on to the main thread.
class ZQPermissionDispatcherAndroid final : public Component {
public:
    using Action = std::function<void()>;

    // The part that other threads may hold and use, also after the dispatcher has ended.
    class Inbox {
    public:
        void ExecuteOnMainThread(Action action);
        std::vector<Action> TakeAll();

    private:
        std::mutex mutex;
        std::vector<Action> actions;
    };

    static ZQPermissionDispatcherAndroid* Instance();
    const std::shared_ptr<Inbox>& SharedInbox() const { return inbox; }

private:
    void Update() override;

    static inline Ref<ZQPermissionDispatcherAndroid> instance;

    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    std::vector<Action> dueNextFrame;
};

// Receives the answer to one request, on any thread, and passes it on at most once.
class ZQPermissionCallBackAndroid final : public std::enable_shared_from_this<ZQPermissionCallBackAndroid> {
public:
    using PermissionResult = std::function<void(std::string_view result)>;

    // Made on the main thread, where `callBack` will run.
    explicit ZQPermissionCallBackAndroid(PermissionResult callBack);

    void OnRequestPermissionResult(std::string_view result);

private:
    void ExecuteCallBack(std::string_view result);

    PermissionResult callBack;
    // Weak, since the inbox holds this until the delivery.
    std::weak_ptr<ZQPermissionDispatcherAndroid::Inbox> inbox;
};

}  // namespace ZQ::Permissions::Platform::Android
