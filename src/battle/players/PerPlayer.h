#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/settings/PlayerName.h"

// Settings list their entries by `playerName`. This is the first entry for a player, or null.
template <class Entry>
const Entry* FindPlayerEntry(const std::vector<Entry>& entries, PlayerName playerName) {
    const auto found = std::ranges::find(entries, playerName, &Entry::playerName);
    return found != entries.end() ? &*found : nullptr;
}

// A content rule for such a list: it names the first player without an entry.
template <class Entry>
std::string FindMissingPlayer(const std::vector<Entry>& entries) {
    for (const PlayerName playerName : EnumValues<PlayerName>()) {
        if (playerName == PlayerName::None || FindPlayerEntry(entries, playerName)) continue;
        return "has no entry for " + std::string(EnumName(playerName));
    }
    return {};
}
