#pragma once

#include <string_view>
#include <vector>

// A stored setting that holds whole numbers as JSON text: {"member":[1,4]}.
struct StoredIntList {
    std::string_view key;
    std::string_view member;

    std::vector<int> Load() const;  // empty when the record is missing or damaged
    void Save(const std::vector<int>& numbers) const;
};
