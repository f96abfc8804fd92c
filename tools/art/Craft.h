#pragma once

#include "Model.h"

// The player's probe: a bright body between two solar wings, 2.4 across.
Model Satellite();
// The carrier that comes through portals: 10 long, with jets at the stern at x = 0 and 1.25 to either side.
Model BigSpaceship();

// A wheel of radius 5 around the y axis, the same in ruins, and three fragments of radius 3 to 4.
Model WholeStation();
Model BrokenStation();
Model StationArc();
Model StationHub();
Model StationArray();

// Rocks of about radius 1; `number` is from 1 to 3. From afar the same rock has a quarter of the faces, with the
// same corners.
Model Asteroid(int number, Detail detail = Detail::Near);
Model Debris(int number, Detail detail = Detail::Near);
