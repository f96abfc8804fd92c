#pragma once

#include <algorithm>
#include <vector>

#include "framework/language/ZQBaseLanguage.h"

namespace ZQ::Base::Language {

// Of entries that each have a `Language`: the first in that language, else the first in plain English, else null.
template <class Entry>
const Entry* ChooseForLanguage(const std::vector<Entry>& entries, ZQBaseLanguage language, bool& isRightToLeftText) {
    auto found = std::ranges::find(entries, language, &Entry::Language);
    isRightToLeftText = found != entries.end() && language == ZQBaseLanguage::Arabic;
    if (found == entries.end()) found = std::ranges::find(entries, ZQBaseLanguage::English, &Entry::Language);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace ZQ::Base::Language
