#pragma once

#include "engine/content/Asset.h"

// The place for tunables that all levels share; there are none at present.
class LevelSettings final : public Asset {};
