#pragma once

#include "Model.h"

// The players' ships: 1 long and nearly white, as the game tints them. Each has an outline of its own.
Model DartShip();
Model CrescentShip();
Model ForkShip();
Model TridentShip();
