#pragma once

// Something static that must start afresh each time the engine starts.
class RunScoped {
public:
    // Resets everything that was used in this run, the latest first. The engine calls it when it stops.
    static void ResetAll();

    RunScoped(const RunScoped&) = delete;

protected:
    constexpr RunScoped() = default;
    ~RunScoped() = default;

    void MarkUsed();

private:
    virtual void Reset() = 0;

    RunScoped* usedBefore = nullptr;
    bool isUsed = false;
};

// A static value that is made on first use (on the main thread) and destroyed when the engine stops:
//
//     struct State { int nextId = 1; };
//     PerRun<State> state;
//     ... state->nextId++
template <class T>
class PerRun final : RunScoped {
public:
    constexpr PerRun() = default;

    T* operator->() { return &**this; }
    T& operator*() {
        if (!value) {
            value = new T();
            MarkUsed();
        }
        return *value;
    }

    // The value if it exists now. For destructors, which must not bring it back.
    T* Peek() const { return value; }

private:
    void Reset() override {
        T* ending = value;
        value = nullptr;
        delete ending;
    }

    T* value = nullptr;
};
