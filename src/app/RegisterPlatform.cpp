#include "app/Registration.h"
#include "engine/content/Types.h"
#include "platform/WebAddresses.h"

void RegisterPlatform(StartupHooks&) { Types::Add<WebAddresses>(); }
