#pragma once

#include "Model.h"

// The players' ships: 1 long and nearly white, as the game tints them. Each has an outline of its own.
Model DartShip(Detail detail = Detail::Near);
Model CrescentShip(Detail detail = Detail::Near);
Model ForkShip(Detail detail = Detail::Near);
Model TridentShip(Detail detail = Detail::Near);
