/*
 * Loads the game's web addresses from a settings file and names the key of each one.
 */
#include "platform/WebAddresses.h"

#include "engine/content/Fields.h"

std::shared_ptr<WebAddresses> WebAddresses::Load() { return Content::Load<WebAddresses>("settings/WebAddresses.yaml"); }

void WebAddresses::Declare(Fields& fields) {
    fields.Add("storePage", storePage);
    fields.Add("privacyPolicy", privacyPolicy);
}
