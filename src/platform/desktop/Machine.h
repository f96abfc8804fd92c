#pragma once

#include <string_view>

#include "platform/desktop/DeviceConditions.h"

// The player's own machine: its processor, graphics, locale, browser and game controller. They are looked at, and
// work, while the Window exists.
DeviceConditions ThisMachine();

// Whether an OpenGL renderer of this name is a graphics card, rather than a renderer that draws on the processor.
bool IsGraphicsCard(std::string_view rendererName);

// Stops the C library from handing freed memory back to the system. A software renderer frees and asks for megabytes
// in every frame, and getting them anew each time makes the frame three times as long. Call it first thing in main.
void KeepHeapMemory();
