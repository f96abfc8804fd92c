/*
 * Reads translation text line by line into a dictionary and collects a problem for what it cannot
 * use. Parser classifies each line; a msgid line takes the line below it along and goes to
 * ReadEntry, and other lines go to ReadOther. Between them runs `tail`, which remembers what a
 * following line may belong to, so that one fault is not reported again for each line it spans.
 * Values pass through Unescape, which decodes UTF-8 and escapes into code points and encodes them
 * again. The Take functions share one convention: they shorten the view they are given.
 */
#include "framework/language/LanguageDictionary.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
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
    // Without a line break the search gives npos, and substr then takes all that is left.
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // In this order \r\n counts as one break, and so does either character alone. The other way
    // round, \r\n would count as two and upset the line numbers.
    TakePrefix(text, "\r");
    TakePrefix(text, "\n");
    return line;
}

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// Nothing at the end of the text, or where it is not well-formed UTF-8.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text.front());
    // Length 0 marks a byte that cannot begin a character: a continuation byte, 0x80 to 0xBF, or
    // 0xF8 and above.
    const size_t length = lead < 0x80 ? 1 : lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
    if (length == 0 || length > text.size()) return std::nullopt;

    // The mask keeps the payload of the lead byte, 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. For C3 A9 that leaves 3, and the loop makes it 3 << 6 | 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses a character written with more bytes than it needs, such as C0 80 for zero. Index 0
    // is filler, as length 0 has returned above.
    constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < SmallestOfLength[length] || code > 0x10FFFF || IsSurrogate(code)) return std::nullopt;
    text.remove_prefix(length);
    return code;
}

// The inverse of TakeCharacter: 0xE9 needs one following byte and becomes C3 A9. It checks
// nothing, so callers must pass a code point that is no surrogate and at most 0x10FFFF.
void AppendCharacter(std::string& text, char32_t code) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr char32_t LeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(LeadBits[following] | code >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

// Reads at most `mostDigits` digits, and takes nothing from the text when there are fewer than
// `fewestDigits`. The callers ask for four digits at most, so the number cannot overflow.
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
    // Returns both a failed read and an ordinary character; only a surrogate goes on to need a
    // partner.
    if (!high || !IsSurrogate(*high)) return high;
    if (*high >= 0xDC00 || !TakePrefix(text, "\\u")) return std::nullopt;
    const auto low = TakeNumber(text, 16, 4, 4);
    if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
    // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((*high - 0xD800) << 10) + (*low - 0xDC00);
}

std::optional<char32_t> TakeControlEscape(std::string_view& text) {
    // At the end of the text the 0 lies in neither range below, so the escape is refused. Small
    // and capital letters agree: a and A both give 1.
    const char32_t code = TakeCharacter(text).value_or(0);
    if (code >= 'a' && code <= 'z') return code - 'a' + 1;
    if (code >= '@' && code <= '_') return code - '@';
    return std::nullopt;
}

// Beyond ASCII, everything outside the blocks of punctuation and symbols counts as part of a word.
bool IsWordCharacter(char32_t code) {
    // Both ends of a range are included, and what falls into a gap is a word character: digits,
    // letters, and the underscore between '^' and '`'.
    constexpr std::pair<char32_t, char32_t> Others[] = {
        {0x00, '/'},      {':', '@'},       {'[', '^'},       {'`', '`'},        {'{', 0xBF},
        {0xD7, 0xD7},     {0xF7, 0xF7},     {0x2000, 0x200B}, {0x200E, 0x203E},  {0x2041, 0x2BFF},
        {0x3000, 0x3020}, {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20}, {0x1F000, 0x1FAFF}};
    return std::none_of(std::begin(Others), std::end(Others),
                        [code](auto range) { return code >= range.first && code <= range.second; });
}

// `text` starts after the backslash.
std::optional<char32_t> TakeEscape(std::string_view& text) {
    // Octal comes first, since it has no letter to announce it: \101 is 65, or 'A', and \400 wraps
    // from 256 to 0. The digits 8 and 9 fall through to the default case and are refused.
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
        // Escaped punctuation stands for itself, which covers \" and \\. An unlisted letter is an
        // error, not a literal.
        default: return IsWordCharacter(*code) ? std::nullopt : code;
    }
}

// Where a value breaks the rules of escapes or of UTF-8: the offset of the escape or character, and what it is.
struct Mistake {
    size_t offset = 0;
    std::string_view what;
};

std::optional<std::string> Unescape(std::string_view value, Mistake& mistake) {
    std::string result;
    for (std::string_view text = value; !text.empty() && text != "\\";) {
        // Measured before anything is taken, so that for an escape it points at the backslash.
        mistake.offset = value.size() - text.size();
        const bool isEscape = TakePrefix(text, "\\");
        const auto code = isEscape ? TakeEscape(text) : TakeCharacter(text);
        if (!code) {
            mistake.what = isEscape ? "a malformed escape" : "a byte that is not UTF-8";
            return std::nullopt;
        }
        AppendCharacter(result, *code);
    }
    return result;
}

// How the reduced form sees a line.
enum class LineKind { Blank, Comment, Key, Value, Context, Plural, IndexedValue, String, Other };

LineKind KindOf(std::string_view line) {
    // Spaces matter only for this test: an indented msgid matches none of the starts below and is
    // Other.
    if (line.find_first_not_of(" \t") == std::string_view::npos) return LineKind::Blank;
    // No start is the beginning of another, as the msgid prefix includes the space and the quote,
    // so their order does not matter.
    constexpr std::pair<std::string_view, LineKind> Starts[] = {
        {"#", LineKind::Comment},          {PrefixMsgId, LineKind::Key},          {PrefixMsgStr, LineKind::Value},
        {"msgctxt \"", LineKind::Context}, {"msgid_plural \"", LineKind::Plural}, {"msgstr[", LineKind::IndexedValue},
        {"\"", LineKind::String}};
    for (const auto& [start, kind] : Starts) {
        if (line.starts_with(start)) return kind;
    }
    return LineKind::Other;
}

// The text between the prefix, which ends with the opening quote, and the closing quote at the end of the line.
std::optional<std::string_view> Quoted(std::string_view line, std::string_view prefix) {
    line.remove_prefix(prefix.size());
    // A line with nothing after its prefix fails here, so the opening quote is not taken for the
    // closing one.
    if (!line.ends_with('"')) return std::nullopt;
    line.remove_suffix(1);
    return line;
}

// What the lines after an entry's two lines may still belong to.
enum class Tail { Nothing, Value, Quiet, Reported };

// Serves one text: the problems are moved out at the end, and the known keys and the tail are not
// reset.
class Parser {
public:
    explicit Parser(LanguageDictionary& dictionary) : dictionary(dictionary) {}

    std::vector<LanguageFileProblem> Parse(std::string_view text) {
        TakePrefix(text, ByteOrderMark);
        bool hasEntry = false;
        LineKind previous = LineKind::Blank;
        for (int number = 1; !text.empty(); ++number) {
            const std::string_view line = TakeLine(text);
            const LineKind kind = KindOf(line);
            if (kind == LineKind::Key) {
                hasEntry = true;
                // The line after a key belongs to that key, whatever it holds.
                const bool hasNext = !text.empty();
                const std::string_view next = TakeLine(text);
                tail = ReadEntry(line, number, hasNext ? KindOf(next) : LineKind::Blank, next, hasNext);
                if (hasNext) ++number;
            } else {
                ReadOther(kind, previous, number);
            }
            previous = kind;
        }
        if (!hasEntry) problems.insert(problems.begin(), {0, "the file holds no entries"});
        // A member is not moved by a plain return, which would copy the list.
        return std::move(problems);
    }

private:
    void Report(int line, std::string message) { problems.push_back({line, std::move(message)}); }

    // Returns what the strings after the entry may belong to. Each failure returns Reported, which
    // silences its leftover lines.
    Tail ReadEntry(std::string_view keyLine, int number, LineKind nextKind, std::string_view next, bool hasNext) {
        switch (hasNext ? nextKind : LineKind::Blank) {
            case LineKind::Value: break;
            case LineKind::String:
                Report(number, "the msgid goes on over several lines; write it on one line, and its msgstr below it");
                return Tail::Reported;
            case LineKind::Plural:
                // The last value marks this as a note, not a mistake. The msgstr[ lines that
                // follow stay silent because of the Reported tail.
                problems.push_back({number, "the entry has plural forms, which are not read; it is left out", true});
                return Tail::Reported;
            case LineKind::Key:
                Report(number, "the msgid has no msgstr on the line below it, so the msgid there is not read either");
                return Tail::Reported;
            default: Report(number, "the msgid has no msgstr on the line below it"); return Tail::Reported;
        }

        const auto key = Quoted(keyLine, PrefixMsgId);
        if (!key) {
            Report(number, "the msgid does not end with a closing quote");
            return Tail::Reported;
        }
        const auto value = Quoted(next, PrefixMsgStr);
        if (!value) {
            Report(number + 1, "the msgstr does not end with a closing quote");
            return Tail::Reported;
        }

        bool isSound = true;
        // The key is recorded before its value is read, so a repeat is noticed even when the first
        // entry had a malformed value. Reading goes on after a repeat, so that a mistake in its
        // value is reported as well.
        if (const auto [first, isFirst] = keyLines.emplace(*key, number); !isFirst) {
            Report(number, "the msgid repeats the one on line " + std::to_string(first->second));
            isSound = false;
        }
        Mistake mistake;
        auto translation = Unescape(*value, mistake);
        if (!translation) {
            // Counted in bytes from 1: the prefix has 8, so a mistake at the start of the value is
            // at column 9.
            const size_t column = PrefixMsgStr.size() + mistake.offset + 1;
            Report(number + 1, "the msgstr has " + std::string(mistake.what) + " at column " + std::to_string(column));
            return Tail::Reported;
        }
        if (translation->empty() && !value->empty()) {
            // Its only character is a backslash, which escapes the closing quote.
            Report(number + 1, "the msgstr does not end with a closing quote");
            return Tail::Reported;
        }
        // An empty translation is left out, so a lookup finds no entry for it. A key already in
        // the dictionary, perhaps from an earlier text, keeps its translation.
        if (!translation->empty()) dictionary.emplace(*key, std::move(*translation));
        if (!isSound) return Tail::Reported;
        return key->empty() ? Tail::Quiet : Tail::Value;  // the header's strings follow its msgstr
    }

    // A line that is not part of an entry's two lines: reported unless it belongs to what has been reported already.
    void ReadOther(LineKind kind, LineKind previous, int number) {
        switch (kind) {
            case LineKind::Blank:
                // A blank line ends an entry, and so what a string after it may belong to.
                if (tail != Tail::Reported) tail = Tail::Nothing;
                return;
            // Leaves the tail alone, so a comment between strings does not change how they are
            // judged.
            case LineKind::Comment: return;
            // The context itself is not kept: two entries with the same msgid in different
            // contexts count as a repeat.
            case LineKind::Context: tail = Tail::Quiet; return;
            case LineKind::String:
                // Reported for the first such string only, since the tail becomes Reported below.
                if (tail == Tail::Value) Report(number, "the msgstr goes on over several lines; write it on one line");
                if (tail == Tail::Nothing) Report(number, "the string belongs to no msgid or msgstr");
                break;
            case LineKind::Value:
            case LineKind::IndexedValue:
            case LineKind::Plural:
                if (tail != Tail::Reported) Report(number, "the line has no msgid on the line above it");
                break;
            case LineKind::Key:
            case LineKind::Other:
                // A run of unreadable lines gives one report, for its first line. Parse sends keys
                // to ReadEntry, so they do not arrive here.
                if (previous != LineKind::Other) {
                    Report(number, "the line is not part of an entry; begin it with #, msgid \", msgstr \" or \"");
                }
                break;
        }
        // Quiet lasts through any number of strings, as the header needs; any other line that gets
        // here ends it.
        if (tail != Tail::Quiet || kind != LineKind::String) tail = Tail::Reported;
    }

    LanguageDictionary& dictionary;
    std::vector<LanguageFileProblem> problems;
    // The views point into the text being parsed, which must outlive the parser.
    std::map<std::string_view, int, std::less<>> keyLines;  // the first line of each key
    Tail tail = Tail::Nothing;
};

}  // namespace

std::vector<LanguageFileProblem> ParseLanguageText(std::string_view languageText,
                                                   LanguageDictionary& languageDictionary) {
    return Parser(languageDictionary).Parse(languageText);
}

}  // namespace ZQ::Base::Language
