#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

// Picks a member of an enumeration, each as likely as the next, with exactly one draw from the game's generator.
class EnumHelper {
public:
    template <NamedEnum T>
    static T GetRandomValue(T excludeValue) {
        return GetRandomValue(std::vector{excludeValue});
    }

    // The exclusions must leave a member.
    template <NamedEnum T>
    static T GetRandomValue(const std::vector<T>& excludeValues = {}) {
        std::vector<T> members = EnumValues<T>();
        std::sort(members.begin(), members.end());
        for (const T excluded : excludeValues) std::erase(members, excluded);
        Require(!members.empty(), "every member of the enumeration is excluded");
        return members[Random::Range(0, static_cast<int>(members.size()))];
    }
};
