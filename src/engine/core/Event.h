#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

// The subscriber list of an Event. A raise shares the list, and a change during the raise goes to a copy.
class EventBase {
public:
    // Subscribers, counting those whose owner is gone until they are swept out by RemoveDead or the next Add.
    int Count() const { return subscribers ? static_cast<int>(subscribers->size()) : 0; }
    bool IsEmpty() const { return Count() == 0; }
    // The owner of a subscription; none for a plain function or an owner that is gone.
    const Tracked* TargetAt(int index) const { return (*subscribers)[index].owner; }

    void RemoveAll(const Tracked* owner);
    void RemoveDead();
    void Clear() { subscribers = nullptr; }

protected:
    using Code = std::array<unsigned char, 2 * sizeof(void*)>;  // the bytes of a function or method pointer

    struct Subscriber {
        Ref<const Tracked> owner;
        bool hasOwner = false;
        Code code{};
        void* object = nullptr;
        std::shared_ptr<void> closure;
        void (*invoke)() = nullptr;  // really the Event's Invoker

        bool IsDead() const { return hasOwner && !owner; }
    };

    template <class Pointer>
    static Code Pack(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(Code));
        Code code{};
        std::memcpy(code.data(), &pointer, sizeof pointer);
        return code;
    }
    template <class Pointer>
    static Pointer Unpack(const Code& code) {
        Pointer pointer;
        std::memcpy(&pointer, code.data(), sizeof pointer);
        return pointer;
    }

    void Append(const Tracked* owner, const Code& code, void* object, std::shared_ptr<void> closure, void (*invoke)());
    void RemoveLast(const Tracked* owner, const Code& code);

    std::shared_ptr<std::vector<Subscriber>> subscribers;

private:
    std::vector<Subscriber>& Writable();
};

// A multicast event for the main thread.
//
//     planet->OnStatusChanged.Add(this, &PlanetView::Planet_OnStatusChanged);
//     OnStatusChanged();
//
// A raise calls, in order, the handlers subscribed when it began. It allocates nothing, may nest, and survives the
// destruction of the event. A handler removed meanwhile still runs; one whose owner is gone never does. A copy of an
// event has the same subscribers, and a handler may be subscribed more than once.
template <class... Args>
class Event : public EventBase {
public:
    // The method may take the event's arguments or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        const Invoker invoke = [](const Subscriber& subscriber, Args... args) {
            auto* object = static_cast<Owner*>(subscriber.object);
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (object->*Unpack<Method>(subscriber.code))(args...);
            } else {
                ((void)args, ...);
                (object->*Unpack<Method>(subscriber.code))();
            }
        };
        Append(owner, Pack(method), owner, nullptr, Erase(invoke));
    }

    // A closure ends with its owner, or through RemoveAll.
    template <class Closure>
    requires std::is_invocable_v<Closure&, Args...>
    void Add(const Tracked* owner, Closure closure) requires(!std::is_member_function_pointer_v<Closure>) {
        const Invoker invoke = [](const Subscriber& subscriber, Args... args) {
            (*static_cast<Closure*>(subscriber.closure.get()))(args...);
        };
        Append(owner, {}, nullptr, std::make_shared<Closure>(std::move(closure)), Erase(invoke));
    }

    void Add(void (*function)(Args...)) {
        const Invoker invoke = [](const Subscriber& subscriber, Args... args) {
            Unpack<void (*)(Args...)>(subscriber.code)(args...);
        };
        Append(nullptr, Pack(function), nullptr, nullptr, Erase(invoke));
    }

    // Each removes the latest matching subscription, if there is one.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Tracked* owner, Method method) { RemoveLast(owner, Pack(method)); }
    void Remove(void (*function)(Args...)) { RemoveLast(nullptr, Pack(function)); }

    void operator()(Args... args) const {
        if (!subscribers) return;
        const auto raised = subscribers;
        for (const Subscriber& subscriber : *raised) {
            if (subscriber.IsDead()) continue;
            const auto held = subscriber.hasOwner ? subscriber.owner->Hold() : nullptr;
            reinterpret_cast<Invoker>(subscriber.invoke)(subscriber, args...);
        }
    }

private:
    using Invoker = void (*)(const Subscriber&, Args...);
    static auto Erase(Invoker invoke) { return reinterpret_cast<void (*)()>(invoke); }
};

// An event with static storage. It forgets its subscribers when the engine stops.
template <class... Args>
class StaticEvent final : public Event<Args...>, RunScoped {
public:
    template <class... Handler>
    void Add(Handler... handler) {
        MarkUsed();
        Event<Args...>::Add(std::move(handler)...);
    }

private:
    void Reset() override { this->Clear(); }
};
