#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/PerRun.h"

// Base of a T that the frame must find: it keeps the list of those that have joined, in the order they did so.
// Joining and leaving take constant time and, once the list has grown, allocate nothing.
template <class T>
class ActiveList {
public:
    ActiveList(const ActiveList&) = delete;

    // Valid until one joins.
    static std::span<T* const> Members() {
        if (state->gaps > 0) CloseGaps();
        return state->members;
    }

protected:
    ActiveList() = default;
    ~ActiveList() { Leave(); }

    void Join() {
        if (place != Outside) return;
        if (state->gaps * 2 > state->members.size()) CloseGaps();
        place = state->members.size();
        state->members.push_back(static_cast<T*>(this));
    }
    void Leave() {
        if (State* list = state.Peek(); list && place != Outside) {
            list->members[place] = nullptr;
            ++list->gaps;
        }
        place = Outside;
    }

private:
    struct State {
        std::vector<T*> members;
        std::size_t gaps = 0;

        ~State() {
            for (ActiveList* member : members) {
                if (member) member->place = Outside;
            }
        }
    };
    static constexpr std::size_t Outside = -1;

    static void CloseGaps() {
        std::erase(state->members, nullptr);
        std::size_t next = 0;
        for (ActiveList* member : state->members) member->place = next++;
        state->gaps = 0;
    }

    static inline PerRun<State> state;
    std::size_t place = Outside;
};
