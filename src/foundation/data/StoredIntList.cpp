/*
 * Writes a list of ints into the stored settings as a JSON record and reads it back, treating a
 * malformed record as an empty list.
 */
#include "foundation/data/StoredIntList.h"

#include <nlohmann/json.hpp>

#include "platform/StoredSettings.h"

std::vector<int> StoredIntList::Load() const {
    // Text that doesn't parse gives a discarded value instead of an exception, and find returns
    // end on it.
    const auto record = nlohmann::json::parse(StoredSettings::GetString(key), nullptr, /*allow_exceptions=*/false);
    const auto list = record.find(member);
    if (list == record.end() || !list->is_array()) return {};

    std::vector<int> numbers;
    for (const nlohmann::json& number : *list) {
        // One bad entry voids the whole list. 2.5 is not an integer, and 3000000000 changes when
        // narrowed to int, which the comparison as double reveals.
        if (!number.is_number_integer() || number.get<double>() != number.get<int>()) return {};
        numbers.push_back(number.get<int>());
    }
    return numbers;
}

void StoredIntList::Save(const std::vector<int>& numbers) const {
    StoredSettings::SetString(key, nlohmann::json{{member, numbers}}.dump());
    StoredSettings::Save();
}
