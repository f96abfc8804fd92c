/*
 * Reads the arguments of a script line from front to back. `rest` holds what is still unread,
 * without blanks at either end, and each reader removes what it takes, so callers must ask in the
 * order of writing. The typed readers take a whole word or the whole remainder and then convert
 * it. Whatever doesn't fit goes to Reject, which throws a ScriptError.
 */
#include "playtest/Arguments.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr int LargestScreenSide = 8192;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

// Expects no blanks at the end of `text`, since the word would then be empty.
std::string_view TakeLastWord(std::string_view& text) {
    const std::size_t start = text.find_last_of(Blanks) + 1;  // 0 when there is one word
    const std::string_view word = text.substr(start);
    text = Trimmed(text.substr(0, start));
    return word;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    // std::from_chars accepts a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "5s" is refused. For floats, std::from_chars also reads
    // "inf" and "nan", which the last test refuses.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

Arguments::Arguments(std::string_view text) : rest(Trimmed(text)) {}

std::string Arguments::Word(std::string_view what) {
    if (rest.empty()) Reject(what, rest);
    const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
    rest = Trimmed(rest.substr(word.size()));
    return std::string(word);
}

// Compares the whole first word, so "on" doesn't match "only", and leaves `rest` alone when it
// differs.
bool Arguments::Accept(std::string_view word) {
    if (rest.substr(0, rest.find_first_of(Blanks)) != word) return false;
    rest = Trimmed(rest.substr(word.size()));
    return true;
}

std::string Arguments::Rest(std::string_view what) {
    if (rest.empty()) Reject(what, rest);
    return std::string(std::exchange(rest, {}));
}

std::optional<Arguments> Arguments::Suffix(std::string_view keyword) {
    // Works on a copy, so that `rest` stays whole without a match. With the keyword "within",
    // "score 3 within 5" leaves "score 3" and returns "5".
    std::string_view before = rest;
    const std::string_view value = TakeLastWord(before);
    // A closing quote shows that the words are the end of a JSON text.
    if (TakeLastWord(before) != keyword || value.find('"') != std::string_view::npos) return std::nullopt;
    rest = before;
    return Arguments(value);
}

float Arguments::Number(std::string_view what) {
    const std::string word = Word(what);
    if (const std::optional<float> number = ParseNumber<float>(word)) return *number;
    Reject(what, word);
}

int Arguments::Integer(std::string_view what) {
    const std::string word = Word(what);
    if (const std::optional<int> number = ParseNumber<int>(word)) return *number;
    Reject(what, word);
}

float Arguments::Seconds() {
    const float seconds = Number("seconds");
    if (seconds < 0) Reject("seconds", "a negative number");
    return seconds;
}

glm::ivec2 Arguments::Size() {
    constexpr std::string_view What = "a size such as 1280x720";
    const std::string word = Word(What);
    const std::size_t cross = word.find('x');
    if (cross == std::string::npos) Reject(What, word);
    // A half that isn't a number becomes -1, so the range check refuses it too: "1280x" gives
    // (1280, -1).
    const glm::ivec2 size(ParseNumber<int>(word.substr(0, cross)).value_or(-1),
                          ParseNumber<int>(word.substr(cross + 1)).value_or(-1));
    if (std::min(size.x, size.y) < 0 || std::max(size.x, size.y) > LargestScreenSide) Reject(What, word);
    return size;
}

Json Arguments::RestAsJson() {
    constexpr std::string_view What = "a JSON value";
    const std::string text = Rest(What);
    // A parse error yields a discarded value instead of nlohmann's exception, so that it is
    // reported as a ScriptError like the others.
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) Reject(What, text);
    return value;
}

void Arguments::ExpectEnd() const {
    if (!rest.empty()) Reject("the end of the line", rest);
}

void Arguments::Reject(std::string_view what, std::string_view found) {
    throw ScriptError(fmt::format("expected {}, found {}", what, found.empty() ? "nothing" : found));
}
