#include "app/Registration.h"
#include "engine/content/Types.h"

void RegisterFramework(StartupHooks&) {}
