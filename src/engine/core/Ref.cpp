#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/Log.h"

namespace {

// Slot 0 stands for "no lifetime": its generation matches no Life.
constexpr uint32_t NoLifeGeneration = 1;

struct LifeTable {
    std::vector<uint32_t> generations{NoLifeGeneration};
    std::vector<uint32_t> freeSlots;
};

// Never freed, so that statics can end their lifetimes in any order.
LifeTable& Table() {
    static auto* table = new LifeTable;
    return *table;
}

}  // namespace

constinit const uint32_t* Life::generations = &NoLifeGeneration;

Life Life::Begin() {
    LifeTable& table = Table();
    Life life;
    if (table.freeSlots.empty()) {
        life.slot = static_cast<uint32_t>(table.generations.size());
        table.generations.push_back(0);
        table.freeSlots.reserve(table.generations.capacity());
        generations = table.generations.data();
    } else {
        life.slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    life.generation = table.generations[life.slot];
    return life;
}

void Life::End() {
    LifeTable& table = Table();
    ++table.generations[slot];
    table.freeSlots.push_back(slot);
}

void FailOnEmptyRef() { Fail("an empty Ref was followed"); }
