/*
 * Loads the words of each language that a line break must not split, and hands them out by
 * language. Declare ties one field to each language, and FromNode checks a word as it is read.
 */
#include "framework/language/UnbrokenWords.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/content/NamesInCode.h"

namespace ZQ::Base::Language {
namespace {

const AssetName<UnbrokenWords> GameWords("Vexarion/Language/UnbrokenWords.yaml");

size_t CharactersIn(std::string_view text) {
    // Counts the bytes that begin a UTF-8 character, so the two bytes of "é" count as one.
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

}  // namespace

std::shared_ptr<const UnbrokenWords> UnbrokenWords::Load() { return GameWords.Load(); }

std::vector<std::string> UnbrokenWords::Of(ZQBaseLanguage language) const {
    std::vector<std::string> words;
    // A language without an entry gives an empty list.
    if (const auto found = listed.find(language); found != listed.end())
        for (const Word& word : found->second) words.push_back(word.text);
    return words;
}

void UnbrokenWords::Declare(Fields& fields) {
    // Indexing creates an empty list for each language, so each field has storage to refer to.
    for (const EnumTable::Member& member : EnumTableOf(ZQBaseLanguage{}).Members())
        fields.Add(member.name, listed[static_cast<ZQBaseLanguage>(member.value)]);
}

UnbrokenWords::Word UnbrokenWords::Word::FromNode(const Node& node) {
    Word word{ReadValue<std::string>(node)};
    constexpr std::string_view Spaces[] = {" ", "\t", "\r", "\n", "\u00a0", "\u3000"};
    if (std::ranges::any_of(Spaces, [&](std::string_view space) { return word.text.find(space) != std::string::npos; }))
        node.Reject(fmt::format("'{}' holds a space, at which a line may end anyway", word.text));
    // Characters count here, not bytes: a single one of three bytes is still rejected.
    if (CharactersIn(word.text) < 2) node.Reject(fmt::format("'{}' is too short to be split", word.text));
    return word;
}

}  // namespace ZQ::Base::Language
