#include "app/Registration.h"
#include "app/Showcase.h"
#include "engine/content/Types.h"

void RegisterFlow(StartupHooks&) { Types::Add<Showcase>(); }
