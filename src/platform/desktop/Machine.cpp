#include "platform/desktop/Machine.h"

#include <SDL.h>
#include <malloc.h>

#include <fstream>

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

DeviceConditions ThisMachine() {
    DeviceConditions machine;
    machine.info.processorCount = SDL_GetCPUCount();
    machine.info.processorFrequency = ProcessorFrequency().value_or(machine.info.processorFrequency);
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
