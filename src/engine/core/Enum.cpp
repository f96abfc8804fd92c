/*
 * Looks enumeration members up by value or name with a linear search; the first match wins.
 */
#include "engine/core/Enum.h"

#include <algorithm>

std::string_view EnumTable::NameOf(int value) const {
    const auto found = std::ranges::find(members, value, &Member::value);
    return found != members.end() ? found->name : std::string_view();
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found != members.end() ? std::optional(found->value) : std::nullopt;
}

// Takes "Alive" from "Alive, Dying" and leaves ", Dying" for the next call. A name must remain,
// and the result points into the caller's text.
std::string_view EnumTable::TakeName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}
