/*
 * Lists the skyboxes, each named again for ENUM_NAMES in the same order.
 */
#pragma once

#include "engine/core/Enum.h"

enum class SkyboxType { None, Skybox_01_Blue, Skybox_02_Yellow, Skybox_03_Pink, Skybox_04_Purple };
ENUM_NAMES(SkyboxType, None, Skybox_01_Blue, Skybox_02_Yellow, Skybox_03_Pink, Skybox_04_Purple)
