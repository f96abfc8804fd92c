/*
 * Keeps shader values in a list that is searched from the front, along with a running key for
 * batching. Reads go through Find, and writes through Set, which changes the list and the key
 * together so that they agree.
 */
#include "engine/render/PropertyBlock.h"

#include <algorithm>
#include <bit>

namespace {

std::uint64_t KeyOf(const PropertyBlock::Entry& entry) {
    // Adding 0 leaves the key as it is, whether a main colour is set or not.
    if (ShaderProperties::IsMainColor(entry.property)) return 0;

    // A texture counts by its address, so two with equal pixels still give different keys.
    std::uint64_t key = MixKey(entry.property.Id(), reinterpret_cast<std::uintptr_t>(entry.texture.get()));
    for (int i = 0; i < 4; ++i) key = MixKey(key, std::bit_cast<std::uint32_t>(entry.value[i]));
    return key;
}

}  // namespace

Color PropertyBlock::GetColor(ShaderProperty property) const {
    const Entry* entry = Find(property);
    return entry ? entry->AsColor() : Color::Clear;
}

Vec4 PropertyBlock::GetVector(ShaderProperty property) const {
    const Entry* entry = Find(property);
    return entry ? entry->value : Vec4(0);
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(ShaderProperty property) const {
    const Entry* entry = Find(property);
    return entry ? entry->texture : nullptr;
}

void PropertyBlock::SetVector(ShaderProperty property, Vec4 value) { Set({property, value, nullptr}); }

// An entry is replaced whole: setting a texture zeroes the vector under that name, and setting a
// vector drops the texture.
void PropertyBlock::SetTexture(ShaderProperty property, std::shared_ptr<Texture> texture) {
    Set({property, Vec4(0), std::move(texture)});
}

const PropertyBlock::Entry* PropertyBlock::Find(ShaderProperty property) const {
    const auto found = std::ranges::find(entries, property, &Entry::property);
    return found == entries.end() ? nullptr : &*found;
}

const PropertyBlock::Entry* PropertyBlock::FindMainColor() const {
    const Entry* base = Find(ShaderProperties::BaseColor);
    return base ? base : Find(ShaderProperties::Color);
}

// The key is a sum, so the order in which values were set does not matter.
void PropertyBlock::Set(Entry entry) {
    // Taken before the entry is moved from, which would empty its texture.
    batchKey += KeyOf(entry);
    const auto found = std::ranges::find(entries, entry.property, &Entry::property);
    if (found == entries.end()) {
        entries.push_back(std::move(entry));
    } else {
        // The old value must leave the sum before it is overwritten. Unsigned sums wrap, so this
        // is exact: A + B + C - B is A + C.
        batchKey -= KeyOf(*found);
        *found = std::move(entry);
    }
}
