#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"

// Replays the inputs that a fuzzer has kept in a folder below tests/. `brokenRule` gives null for one that passes.
template <class Rules>
void ExpectRulesHoldOnCorpus(const std::string& folder, Rules brokenRule) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Content::FindFolder() + "/../tests/" + folder)) {
        EXPECT_STREQ(brokenRule(TextAsset::FromFile(entry.path())->Text()), nullptr) << entry.path();
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}
