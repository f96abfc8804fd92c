#pragma once

// Adds the debug console's options for the level, the player's progress and the frame counter.
void AddGeneralDebugOptions();
