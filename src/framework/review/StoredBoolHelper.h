#pragma once

#include <string_view>

#include "platform/StoredSettings.h"

namespace ZQ::StoreReviewRequester::Utils {

// Flags in the stored settings, as 1 and 0. Setting one does not save it.
class StoredBoolHelper {
public:
    static bool GetBool(std::string_view key, bool defaultValue = false) {
        return StoredSettings::GetInt(key, defaultValue) > 0;
    }
    static void SetBool(std::string_view key, bool targetValue) { StoredSettings::SetInt(key, targetValue); }
};

}  // namespace ZQ::StoreReviewRequester::Utils
