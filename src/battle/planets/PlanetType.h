/*
 * Names the kinds of planet and of planet ring, and passes each enumeration's values to
 * ENUM_NAMES.
 */
#pragma once

#include "engine/core/Enum.h"

// Selects the planet's template.
enum class PlanetType {
    // As the first value this is 0, which is what PlanetType{} gives.
    None,
    Planet_01_EarthLike_01,
    Planet_02_EarthLike_02,
    Planet_03_Moon,
    Planet_04_Crystal,
    Planet_05_Fire,
    Planet_06_HiTech_01,
    Planet_07_HiTech_02,
    Planet_08_Alien_01,
    Planet_09_Alien_02
};
// Repeats the values above in the same order, so a new type has to be entered in both places.
ENUM_NAMES(PlanetType, None, Planet_01_EarthLike_01, Planet_02_EarthLike_02, Planet_03_Moon, Planet_04_Crystal,
           Planet_05_Fire, Planet_06_HiTech_01, Planet_07_HiTech_02, Planet_08_Alien_01, Planet_09_Alien_02)

// Selects the ring's textures.
enum class PlanetRingType {
    // Also 0, and so the value of PlanetRingType{}.
    None,
    Ring_01,
    Ring_02,
    Ring_03,
    Ring_04,
    Ring_05,
    Ring_06,
    Ring_07,
    Ring_08,
    Ring_09,
    Ring_10,
    Ring_11
};
// A new ring has to be entered here too.
ENUM_NAMES(PlanetRingType, None, Ring_01, Ring_02, Ring_03, Ring_04, Ring_05, Ring_06, Ring_07, Ring_08, Ring_09,
           Ring_10, Ring_11)
