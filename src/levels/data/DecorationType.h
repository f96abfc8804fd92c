/*
 * Numbers the scenery types and lists the same enumerators again for ENUM_NAMES, so an entry added
 * to one list must be added to the other.
 */
#pragma once

#include "engine/core/Enum.h"

// Selects a decoration's template. The hundreds group the kinds.
enum class DecorationType {
    // A new DecorationData starts as None, and its Declare rejects that value in a level file.
    None,
    Decoration_Asteroid_01,
    Decoration_Asteroid_02,
    Decoration_Asteroid_03,
    Decoration_Asteroid_Group_01 = 101,
    Decoration_Asteroid_Group_02,
    Decoration_Asteroid_Group_03,
    Decoration_Asteroid_Group_04,
    // Entries without a number count on from the one before: Part_01 is 301 and Full_Broken is
    // 304. An entry inserted among them shifts those after it, up to the next explicit number.
    SpaceStation_Full = 300,
    SpaceStation_Part_01,
    SpaceStation_Part_02,
    SpaceStation_Part_03,
    SpaceStation_Full_Broken,
    Decoration_Starfield_01 = 401,
    Decoration_Starfield_02,
    Decoration_Starfield_03,
    Decoration_Starfield_04,
    Decoration_Starfield_05,
    Decoration_Starfield_06,
    Decoration_Starfield_07,
    Decoration_Starfield_08,
    Decoration_Starfield_09,
    Decoration_Starfield_10,
    SpaceshipBigPath_Test_Run = 600,
    // The level's number is added to 600, which leaves gaps between the values.
    SpaceshipBigPath_Level_12 = 612,
    SpaceshipBigPath_Level_18 = 618,
    SpaceshipBigPath_Level_23 = 623,
    SpaceshipBigPath_Level_27 = 627
};
ENUM_NAMES(DecorationType, None, Decoration_Asteroid_01, Decoration_Asteroid_02, Decoration_Asteroid_03,
           Decoration_Asteroid_Group_01, Decoration_Asteroid_Group_02, Decoration_Asteroid_Group_03,
           Decoration_Asteroid_Group_04, SpaceStation_Full, SpaceStation_Part_01, SpaceStation_Part_02,
           SpaceStation_Part_03, SpaceStation_Full_Broken, Decoration_Starfield_01, Decoration_Starfield_02,
           Decoration_Starfield_03, Decoration_Starfield_04, Decoration_Starfield_05, Decoration_Starfield_06,
           Decoration_Starfield_07, Decoration_Starfield_08, Decoration_Starfield_09, Decoration_Starfield_10,
           SpaceshipBigPath_Test_Run, SpaceshipBigPath_Level_12, SpaceshipBigPath_Level_18, SpaceshipBigPath_Level_23,
           SpaceshipBigPath_Level_27)
