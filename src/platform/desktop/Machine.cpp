#include "platform/desktop/Machine.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string>

#include "engine/render/Graphics.h"

namespace {

// The fastest that the processor runs, in MHz. Virtual machines often do not tell.
std::optional<int> ProcessorFrequency() {
    int kilohertz = 0;
    std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
    return kilohertz > 0 ? std::optional(kilohertz / 1000) : std::nullopt;
}

std::string SystemLocale() {
    // These two hold over LANG, but SDL does not read them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) {
        if (const char* value = SDL_getenv(variable); value && *value) return value;
    }
    std::string name;
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    if (preferred && preferred->language) {
        name = preferred->language;
        if (preferred->country) name.append("_").append(preferred->country);
    }
    SDL_free(preferred);
    return name;
}

// Looked for at each use, since controllers come and go.
SDL_GameController* FindControllerWithMotor() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (!controller && SDL_IsGameController(index)) controller = SDL_GameControllerOpen(index);
        if (controller && SDL_GameControllerHasRumble(controller)) return controller;
    }
    return nullptr;
}

void Rumble(float strength, int milliseconds) {
    const auto speed = static_cast<Uint16>(strength * SDL_MAX_UINT16);
    if (SDL_GameController* controller = FindControllerWithMotor()) {
        SDL_GameControllerRumble(controller, speed, speed, milliseconds);
    }
}

}  // namespace

bool IsGraphicsCard(std::string_view rendererName) {
    // Mesa's, Google's, Apple's and Microsoft's.
    constexpr std::array<std::string_view, 6> softwareRenderers = {"llvmpipe",    "softpipe",    "software",
                                                                   "swiftshader", "gdi generic", "basic render driver"};
    std::string name(rendererName);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return !name.empty() && std::ranges::none_of(softwareRenderers, [&name](std::string_view software) {
        return name.find(software) != std::string::npos;
    });
}

DeviceConditions ThisMachine() {
    DeviceConditions machine;
    machine.info.processorCount = SDL_GetCPUCount();
    machine.info.processorFrequency = ProcessorFrequency().value_or(machine.info.processorFrequency);
    machine.info.hasGraphicsCard = IsGraphicsCard(Graphics::RendererName());
    machine.locale = SystemLocale();
    machine.vibrator = FindControllerWithMotor() != nullptr;
    machine.rumble = Rumble;
    machine.openBrowser = [](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; };
    return machine;
}

void KeepHeapMemory() {
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the most that it accepts
    // With a heap for each thread, what the decoding threads have freed would be kept but never used again.
    mallopt(M_ARENA_MAX, 1);
}
