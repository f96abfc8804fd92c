#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>

// Names one lifetime: a slot in a table and the generation that the slot had when the lifetime began.
class Life {
public:
    constexpr Life() = default;  // never alive

    bool IsAlive() const { return generations[slot] == generation; }
    bool IsNone() const { return slot == 0; }
    friend bool operator==(Life, Life) = default;

private:
    friend class Tracked;
    static Life Begin();
    void End();

    static const uint32_t* generations;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

// Anything whose end others must notice: the target of a Ref, and the owner of subscriptions, tweens and routines.
// A copy is a new thing with a lifetime of its own. Lifetimes begin and end on the main thread.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { EndLife(); }

    Life GetLife() const {
        if (life.IsNone()) life = Life::Begin();
        return life;
    }

    // What to hold so that this outlasts a call that may drop it. Empty unless it is Shared.
    virtual std::shared_ptr<const void> Hold() const { return nullptr; }

protected:
    // Empties every Ref to this and ends all that it owns, ahead of its destruction.
    void EndLife() {
        if (life.IsAlive()) life.End();
    }

private:
    mutable Life life;
};

// Base of records and helpers that live in a shared_ptr because they can be dropped during their own call. Events,
// tweens and routines hold such an owner while they call it.
template <class T>
class Shared : public Tracked, public std::enable_shared_from_this<T> {
public:
    std::shared_ptr<const void> Hold() const override { return this->weak_from_this().lock(); }
};

[[noreturn]] void FailOnEmptyRef();

// A pointer that turns empty when its target is destroyed. It converts to T*, and T may be incomplete where a Ref is
// only declared or read.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? static_cast<const Tracked*>(target)->GetLife() : Life()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): the analyzer cannot see that a freed target is not alive
    T* Get() const { return life.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.IsAlive()) FailOnEmptyRef();
        return target;
    }

private:
    T* target = nullptr;
    Life life;
};
