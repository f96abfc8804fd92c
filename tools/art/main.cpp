// Generates the game's textures and models. The same code always writes the same files.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>

#include "Catalogue.h"

namespace {

// Recipes are listed and written in this order.
Catalogue AllRecipes() {
    Catalogue catalogue;
    AddEffects(catalogue);
    AddPlanets(catalogue);
    AddRings(catalogue);
    AddSkies(catalogue);
    AddShips(catalogue);
    AddCraft(catalogue);
    AddMarks(catalogue);
    AddCards(catalogue);
    return catalogue;
}

// No names means every asset. Otherwise one match anywhere in the recipe's name is enough, and
// case counts.
bool Matches(const Recipe& recipe, const std::vector<std::string>& names) {
    return names.empty() || std::ranges::any_of(names, [&](const std::string& name) {
               return recipe.name.find(name) != std::string::npos;
           });
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): what the tool does not expect ends it with its message
int main(int argc, char** argv) {
    std::vector<std::string> names;
    std::string folder = CONTENT_FOLDER;
    bool listOnly = false;

    CLI::App app("Generates the textures and models of Vexarion.");
    app.add_option("names", names, "Make only the assets whose name contains one of these, such as planets/moon");
    app.add_option("--out", folder, "The content folder to write to");
    app.add_flag("--list", listOnly, "Print the names and write nothing");
    // Returns from main by itself after --help or a bad option, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    Catalogue catalogue = AllRecipes();
    // Filtering comes before listing, so --list with names prints only the matches.
    std::erase_if(catalogue, [&](const Recipe& recipe) { return !Matches(recipe, names); });
    if (catalogue.empty()) {
        fmt::print(stderr, "No asset has such a name; --list shows them all.\n");
        return 1;
    }

    // The first failure ends the run with exit code 1. Assets already written stay on disk, and
    // the last name printed is the one that failed.
    try {
        for (const Recipe& recipe : catalogue) {
            fmt::print("{}\n", recipe.name);
            if (listOnly) continue;
            const std::filesystem::path path = std::filesystem::path(folder) / recipe.name;
            // Names may hold folders, as in planets/moon, so the parent has to exist before the
            // recipe writes.
            std::filesystem::create_directories(path.parent_path());
            recipe.write(path.string());
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
