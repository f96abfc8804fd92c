#pragma once

#include <functional>
#include <string>
#include <vector>

// Makes one asset, which may be several files. `name` is its path below the content folder, without an extension;
// `write` is given the same path in the output folder.
struct Recipe {
    std::string name;
    std::function<void(const std::string& path)> write;
};

using Catalogue = std::vector<Recipe>;

void AddEffects(Catalogue& catalogue);
void AddPlanets(Catalogue& catalogue);
void AddRings(Catalogue& catalogue);
void AddSkies(Catalogue& catalogue);
void AddShips(Catalogue& catalogue);
void AddCraft(Catalogue& catalogue);
void AddMarks(Catalogue& catalogue);
void AddCards(Catalogue& catalogue);
