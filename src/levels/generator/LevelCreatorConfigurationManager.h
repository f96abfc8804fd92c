#pragma once

#include <memory>
#include <vector>

#include "engine/content/Asset.h"

namespace VX::Level::Data::Creator::Configuration {

class LevelCreatorConfiguration;

// The difficulties of quick battles, from the gentlest up, and the pace at which a player moves between them.
class LevelCreatorConfigurationManager final : public Asset {
public:
    void Declare(Fields& fields) override;

    int ConfigurationsCount() const { return static_cast<int>(_configurations.size()); }
    const LevelCreatorConfiguration* GetConfiguration(int index) const { return _configurations.at(index).get(); }
    int LimitIndex(int index) const;

    int StartingIndex() const { return _startingIndex; }
    int VictoriesToAdvanceIndex() const { return _victoriesToAdvanceIndex; }
    int AttemptsToFallbackIndex() const { return _attemptsToFallbackIndex; }

private:
    std::vector<std::shared_ptr<const LevelCreatorConfiguration>> _configurations;
    int _startingIndex = 0;
    int _victoriesToAdvanceIndex = 0;
    int _attemptsToFallbackIndex = 0;  // battles started without a win
};

}  // namespace VX::Level::Data::Creator::Configuration
