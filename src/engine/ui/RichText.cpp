/*
 * Splits marked-up text into plain words and a row of styled spans. Parse first makes the UTF-8
 * valid, then walks it byte by byte and offers whatever stands between a '<' and the next '>' to a
 * TagReader. An accepted tag starts a new span with the styles open at that point; a refused one
 * leaves its '<' in the plain text. StyleAt then finds the span that a byte of that text falls in.
 */
#include "engine/ui/RichText.h"

#include <glib.h>

#include <algorithm>
#include <charconv>

#include "engine/content/Palette.h"

namespace {

constexpr float MinSizeFactor = 0.05f;
constexpr float MaxSizeFactor = 20;

std::string ValidUtf8(std::string_view text) {
    // A default string_view has a null data pointer, for which GLib returns null, and no
    // std::string can be built from that.
    if (text.empty()) return {};
    char* valid = g_utf8_make_valid(text.data(), gssize(text.size()));
    std::string result = valid;
    g_free(valid);
    return result;
}

// What follows `prefix` in the tag, without quotes.
std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') tag = tag.substr(1, tag.size() - 2);
    return tag;
}

// With a base size of 24, "36" and "150%" both give 1.5. An enclosing size tag plays no part, so
// 50% within 50% is still 0.5.
std::optional<float> ParseSizeFactor(std::string_view value, float baseSize) {
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    float size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // Trailing characters, as in "12px", refuse the tag, and the negated comparison also turns
    // away NaN, which from_chars can read.
    if (error != std::errc() || end != value.data() + value.size() || !(size > 0)) return std::nullopt;
    return std::min(MaxSizeFactor, std::max(MinSizeFactor, size / (percent ? 100 : baseSize)));
}

// The values of the open tags of one kind, innermost last.
template <class T>
struct OpenTags {
    std::vector<T> values;

    bool Open(std::optional<T> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }
    bool Close() {
        // With nothing open, the closing tag is refused and so shown as written.
        if (values.empty()) return false;
        values.pop_back();
        return true;
    }
    std::optional<T> Current() const { return values.empty() ? std::nullopt : std::optional<T>(values.back()); }
};

// Each kind of tag has its own stack, so tags of different kinds may overlap without being nested.
struct TagReader {
    float baseSize = 0;
    OpenTags<bool> bold;
    OpenTags<float> size;
    OpenTags<Color> color;
    OpenTags<Color> mark;

    // False for anything but a well-formed tag in its place.
    bool Read(std::string_view tag) {
        if (tag == "b") return bold.Open(true);
        if (tag == "mark") return mark.Open(Color{1, 1, 0, 0.25f});
        if (tag == "/b") return bold.Close();
        if (tag == "/size") return size.Close();
        if (tag == "/color") return color.Close();
        if (tag == "/mark") return mark.Close();
        if (auto value = ValueAfter(tag, "size=")) return size.Open(ParseSizeFactor(*value, baseSize));
        if (auto value = ValueAfter(tag, "color=")) return color.Open(ParseHexColor(*value));
        if (auto value = ValueAfter(tag, "mark=")) return mark.Open(ParseHexColor(*value));
        if (auto value = ValueAfter(tag, "mark color=")) return mark.Open(ParseHexColor(*value));
        return false;
    }

    RichText::Style Style() const {
        return {bold.Current().has_value(), size.Current().value_or(1), color.Current(), mark.Current()};
    }
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float baseSize) {
    const std::string source = ValidUtf8(markup);
    TagReader tags{baseSize};
    // The first span exists before any tag is read, as plain bytes extend the last one.
    RichText result{.spans = {Span{}}};
    for (size_t i = 0; i < source.size(); ++i) {
        const size_t close = source[i] == '<' ? source.find('>', i) : std::string::npos;
        if (close != std::string::npos && tags.Read(std::string_view(source).substr(i + 1, close - i - 1))) {
            result.spans.push_back({result.plain.size(), result.plain.size(), tags.Style()});
            i = close;
        } else {
            result.plain += source[i];
            ++result.spans.back().end;
        }
    }
    return result;
}

RichText RichText::Verbatim(std::string_view text) {
    RichText result{ValidUtf8(text)};
    result.spans.push_back({0, result.plain.size()});
    return result;
}

const RichText::Style& RichText::StyleAt(size_t byte) const {
    // Tags in a row leave empty spans, which are passed over because they end where the span
    // before them does. A byte at the end of the text takes the last style.
    auto found = std::ranges::find_if(spans, [&](const Span& span) { return byte < span.end; });
    return (found == spans.end() ? spans.back() : *found).style;
}
