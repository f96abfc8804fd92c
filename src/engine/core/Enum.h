#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

// The members of one enumeration, in the order in which they were named.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    template <class E>
    EnumTable(std::string_view commaSeparatedNames, std::initializer_list<E> values) {
        for (E value : values) members.push_back({TakeName(commaSeparatedNames), static_cast<int>(value)});
    }

    std::span<const Member> Members() const { return members; }
    std::string_view NameOf(int value) const;  // empty for a value that is no member
    std::optional<int> ValueOf(std::string_view name) const;

private:
    static std::string_view TakeName(std::string_view& names);

    std::vector<Member> members;
};

// Gives an enumeration's members their names, for content, analytics and tools. Write it after the enumeration (or
// after the class that holds it), in the same namespace:  ENUM_NAMES(PlanetStatus, Alive, Dying, Dead)
#define ENUM_NAMES(Type, ...)                                                                 \
    inline const EnumTable& EnumTableOf(Type) {                                               \
        using enum Type;                                                                      \
        static const EnumTable table(#__VA_ARGS__, std::initializer_list<Type>{__VA_ARGS__}); \
        return table;                                                                         \
    }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumTableOf(value);
};

template <NamedEnum E>
std::string_view EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTableOf(E{}).Members()) values.push_back(static_cast<E>(member.value));
    return values;
}
