/*
 * Maps class names to the factories that make them, for lookup by the names used in content.
 */
#include "engine/content/Types.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace {

// Built on first use, so classes can be registered during static initialization.
std::map<std::string, Types::Entry, std::less<>>& Registered() {
    static std::map<std::string, Types::Entry, std::less<>> entries;
    return entries;
}

}  // namespace

// Map entries do not move, so the pointer outlives later registrations.
const Types::Entry* Types::Find(std::string_view name) {
    const auto found = Registered().find(name);
    return found != Registered().end() ? &found->second : nullptr;
}

std::string Types::NameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    // "game::Panel" becomes "Panel"; without a colon, npos + 1 wraps to 0 and keeps everything.
    const std::string_view name = demangled ? demangled.get() : type.name();
    return std::string(name.substr(name.rfind(':') + 1));
}

void Types::Register(std::string name, Entry entry) { Registered()[std::move(name)] = entry; }
