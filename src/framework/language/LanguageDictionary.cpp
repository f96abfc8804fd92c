#include "framework/language/LanguageDictionary.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

namespace ZQ::Base::Language {
namespace {

constexpr std::string_view PrefixMsgId = "msgid \"";
constexpr std::string_view PrefixMsgStr = "msgstr \"";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The Take functions consume what they read from the front of `text`.

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    TakePrefix(text, "\r");
    TakePrefix(text, "\n");
    return line;
}

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// Nothing at the end of the text, or where it is not well-formed UTF-8.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = lead < 0x80 ? 1 : lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
    if (length == 0 || length > text.size()) return std::nullopt;

    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < SmallestOfLength[length] || code > 0x10FFFF || IsSurrogate(code)) return std::nullopt;
    text.remove_prefix(length);
    return code;
}

void AppendCharacter(std::string& text, char32_t code) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr char32_t LeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(LeadBits[following] | code >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

std::optional<char32_t> TakeNumber(std::string_view& text, int base, size_t fewestDigits, size_t mostDigits) {
    const std::string_view digits = text.substr(0, mostDigits);
    uint32_t number = 0;
    const auto length = static_cast<size_t>(
        std::from_chars(digits.data(), digits.data() + digits.size(), number, base).ptr - digits.data());
    if (length < fewestDigits) return std::nullopt;
    text.remove_prefix(length);
    return number;
}

// A character beyond U+FFFF is written as two escapes, a surrogate pair.
std::optional<char32_t> TakeUnicodeEscape(std::string_view& text) {
    const auto high = TakeNumber(text, 16, 4, 4);
    if (!high || !IsSurrogate(*high)) return high;
    if (*high >= 0xDC00 || !TakePrefix(text, "\\u")) return std::nullopt;
    const auto low = TakeNumber(text, 16, 4, 4);
    if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
    return 0x10000 + ((*high - 0xD800) << 10) + (*low - 0xDC00);
}

std::optional<char32_t> TakeControlEscape(std::string_view& text) {
    const char32_t code = TakeCharacter(text).value_or(0);
    if (code >= 'a' && code <= 'z') return code - 'a' + 1;
    if (code >= '@' && code <= '_') return code - '@';
    return std::nullopt;
}

// Beyond ASCII, everything outside the blocks of punctuation and symbols counts as part of a word.
bool IsWordCharacter(char32_t code) {
    constexpr std::pair<char32_t, char32_t> Others[] = {
        {0x00, '/'},      {':', '@'},       {'[', '^'},       {'`', '`'},        {'{', 0xBF},
        {0xD7, 0xD7},     {0xF7, 0xF7},     {0x2000, 0x200B}, {0x200E, 0x203E},  {0x2041, 0x2BFF},
        {0x3000, 0x3020}, {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20}, {0x1F000, 0x1FAFF}};
    return std::none_of(std::begin(Others), std::end(Others),
                        [code](auto range) { return code >= range.first && code <= range.second; });
}

// `text` starts after the backslash.
std::optional<char32_t> TakeEscape(std::string_view& text) {
    if (const auto octal = TakeNumber(text, 8, 1, 3)) return *octal % 256;

    const auto code = TakeCharacter(text);
    if (!code) return std::nullopt;
    switch (*code) {
        case 'a': return '\a';
        case 'b': return '\b';
        case 'e': return 0x1B;
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'v': return '\v';
        case 'x': return TakeNumber(text, 16, 2, 2);
        case 'u': return TakeUnicodeEscape(text);
        case 'c': return TakeControlEscape(text);
        default: return IsWordCharacter(*code) ? std::nullopt : code;
    }
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string result;
    while (!text.empty() && text != "\\") {
        const auto code = TakePrefix(text, "\\") ? TakeEscape(text) : TakeCharacter(text);
        if (!code) return std::nullopt;
        AppendCharacter(result, *code);
    }
    return result;
}

// Both arguments still end with their closing quote. False for a malformed or repeated entry.
bool AddEntry(std::string_view key, std::string_view value, LanguageDictionary& dictionary) {
    if (key.empty() || value.empty()) return false;
    key.remove_suffix(1);
    value.remove_suffix(1);

    auto translation = Unescape(value);
    if (!translation) return false;
    return translation->empty() || dictionary.emplace(key, std::move(*translation)).second;
}

}  // namespace

int ParseLanguageText(std::string_view languageText, LanguageDictionary& languageDictionary) {
    TakePrefix(languageText, ByteOrderMark);

    int skipped = 0;
    while (!languageText.empty()) {
        std::string_view key = TakeLine(languageText);
        if (!TakePrefix(key, PrefixMsgId)) continue;

        // The line after a key belongs to that key, whatever it holds.
        std::string_view value = TakeLine(languageText);
        if (TakePrefix(value, PrefixMsgStr) && !AddEntry(key, value, languageDictionary)) ++skipped;
    }
    return skipped;
}

}  // namespace ZQ::Base::Language
