#include "app/Registration.h"
#include "engine/content/Types.h"
#include "levels/data/Level.h"

void RegisterLevels(StartupHooks&) { Types::Add<VX::Level::Data::Level>(); }
