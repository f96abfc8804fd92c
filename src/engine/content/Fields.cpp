/*
 * Turns parsed content nodes into typed values, driven by the fields that a type declares.
 * `Fields::Load` turns away unknown keys, then runs the loaders, which for plain values end in
 * `ReadPlain` or `ReadEnum` and for references in `LoadContext::FindObject`. `RunChecks` tests the
 * loaded values and so has to come after `Load`. Mistakes leave through `Node::Reject`, which
 * throws, so work stops at the first one and values written before it stay written.
 */
#include "engine/content/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/content/Palette.h"
#include "engine/content/Types.h"

namespace {

template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& value, Base... base) {
    // `from_chars` may stop early and still report success, so the end is compared too: "12px"
    // stops at the p and is turned down, though `value` already holds 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

template <class Number>
void ReadReal(Number& value, const Node& node) {
    // `from_chars` also accepts "inf" and "nan", hence the test for finite values.
    if (!ParseWhole(node.Text(), value) || !std::isfinite(value)) {
        node.Reject(fmt::format("'{}' is not a number", node.text));
    }
    // Beyond this, squared distances overflow.
    constexpr Number Largest = 1e9;
    if (std::abs(value) > Largest) node.Reject(fmt::format("'{}' is too large", node.text));
}

template <glm::length_t N>
void ReadVector(glm::vec<N, float>& value, const Node& node) {
    if (node.IsScalar()) {
        value = glm::vec<N, float>(ReadValue<float>(node));
        return;
    }
    if (node.Elements().size() != N) node.Reject(fmt::format("must be a list of {} numbers", N));
    for (int i = 0; i < N; ++i) ReadPlain(value[i], node.items[i]);
}

template <class Range, class NameOf>
std::string JoinNames(const Range& range, NameOf nameOf) {
    std::string names;
    for (const auto& each : range) names.append(names.empty() ? "" : ", ").append(std::invoke(nameOf, each));
    return names;
}

// The descendant of that name that is fewest levels down.
SceneObject* NearestDescendant(SceneObject* top, std::string_view name, const Node& from) {
    std::vector<SceneObject*> level{top};
    while (!level.empty()) {
        std::vector<SceneObject*> below;
        SceneObject* match = nullptr;
        // The whole level is searched even after a match, because a second match on it is an
        // error. `top` itself is not compared.
        for (SceneObject* object : level) {
            for (const auto& child : object->Children()) {
                below.push_back(child.get());
                if (child->Name() != name) continue;
                if (match) from.Reject(fmt::format("'{}' could be {} or {}", name, match->Path(), child->Path()));
                match = child.get();
            }
        }
        if (match) return match;
        level = std::move(below);
    }
    return nullptr;
}

SceneObject* NearestObject(SceneObject* start, std::string_view name, const Node& from) {
    for (SceneObject* object = start; object; object = object->Parent()) {
        // Descendants come before the object itself, so a child with the holder's name wins over
        // the holder. Two equally near matches reject the name instead of letting the climb go on.
        if (SceneObject* below = NearestDescendant(object, name, from)) return below;
        if (object->Name() == name) return object;
    }
    return nullptr;
}

}  // namespace

SceneObject* LoadContext::FindObject(const Node& name) const {
    std::string_view rest = name.Text();
    SceneObject* object = rest.empty() ? nullptr : holder;
    // Only the first step may search through ancestors. In "../Lamp/Bulb" the first step moves to
    // the parent, so Lamp must be below that parent and Bulb below Lamp. A null holder or an empty
    // name leaves `object` null and is rejected.
    for (bool isFirst = true; object && !rest.empty(); isFirst = false) {
        const std::string_view step = rest.substr(0, rest.find('/'));
        // The last step has no slash behind it; without `min` the prefix would be one longer than
        // what is left.
        rest.remove_prefix(std::min(step.size() + 1, rest.size()));
        if (step == "..") {
            object = object->Parent();
        } else if (step != ".") {
            object = isFirst ? NearestObject(object, step, name) : NearestDescendant(object, step, name);
        }
    }
    if (!object) name.Reject(fmt::format("there is no object '{}'", name.text));
    return object;
}

void LoadContext::RejectComponent(const Node& name, const std::type_info& wanted) {
    name.Reject(fmt::format("the object '{}' has no {}", name.text, Types::NameOf(wanted)));
}

Tracked* CopyMap::Find(const Tracked* original) const {
    const auto found = copies.find(original);
    return found != copies.end() ? found->second : nullptr;
}

void Fields::AppendField(const Field& field) {
    constexpr size_t UsualCount = 16;
    if (fields.empty()) fields.reserve(UsualCount);
    fields.push_back(field);
}

void Fields::Check(std::string_view name, std::function<bool()> holds, std::string_view message) {
    // The message is copied into the rule, but `name` stays a view, so its characters must outlive
    // the rule, as a literal's do.
    Check(name, [holds = std::move(holds), message = std::string(message)] { return holds() ? "" : message; });
}

void Fields::Check(std::string_view name, std::function<std::string()> findMistake) {
    rules.push_back({name, std::move(findMistake)});
}

void Fields::Load(const Node& map, const LoadContext& context, std::initializer_list<std::string_view> reserved) const {
    for (const Node& entry : map.Entries()) {
        if (std::ranges::count(reserved, entry.key) > 0 || std::ranges::count(fields, entry.key, &Field::name) > 0) {
            continue;
        }
        entry.Reject(fmt::format("unknown field (known: {})", JoinNames(fields, &Field::name)));
    }
    // In the order of declaration, so that a field's loader may rely on those before it.
    for (const Field& field : fields) {
        const Node* entry = map.Find(field.name);
        // A field left out keeps its present value, as does an optional one written as null. For
        // other fields null goes to the loader: a number rejects it, a vector becomes empty.
        if (!entry) {
            if (field.need == Need::Required) map.Reject(fmt::format("the field '{}' is missing", field.name));
        } else if (!entry->IsNull() || field.need != Need::Optional) {
            field.load(field.value, *entry, context);
        }
    }
}

void Fields::RunChecks(const Node& map) const {
    for (const Rule& rule : rules) {
        const std::string mistake = rule.findMistake();
        if (mistake.empty()) continue;
        if (const Node* entry = map.Find(rule.name)) entry->Reject(mistake);
        // Reached when the node does not give the field, for example when its default breaks the
        // rule. The map's own key would not tell which field is meant, so the name is added.
        map.Reject(fmt::format("{}: {}", rule.name, mistake));
    }
}

void Fields::CopyFrom(const Fields& original, const CopyMap& copies) const {
    // Fields are paired by position and their types are erased, so both sides must have declared
    // the same fields in the same order, or a value would be cast to the wrong type.
    for (size_t i = 0; i < fields.size(); ++i) fields[i].copy(fields[i].value, original.fields.at(i).value, copies);
}

void ReadPlain(bool& value, const Node& node) {
    if (node.Text() != "true" && node.text != "false") node.Reject("must be true or false");
    value = node.text == "true";
}

void ReadPlain(int& value, const Node& node) {
    if (!ParseWhole(node.Text(), value)) node.Reject(fmt::format("'{}' is not a whole number", node.text));
}

void ReadPlain(float& value, const Node& node) { ReadReal(value, node); }
void ReadPlain(std::string& value, const Node& node) { value = node.Text(); }
void ReadPlain(Vec2& value, const Node& node) { ReadVector(value, node); }
void ReadPlain(Vec3& value, const Node& node) { ReadVector(value, node); }
void ReadPlain(Vec4& value, const Node& node) { ReadVector(value, node); }

void ReadPlain(Quat& value, const Node& node) {
    // `Elements` turns away a lone number, which `ReadVector` would spread over all three angles.
    // The list has w last, while the constructor takes it first.
    if (node.Elements().size() == 4) {
        const auto parts = ReadValue<Vec4>(node);
        value = Math::Normalized(Quat(parts.w, parts.x, parts.y, parts.z));
    } else {
        value = Math::Euler(ReadValue<Vec3>(node));
    }
}

void ReadPlain(Color& value, const Node& node) {
    if (node.IsList()) {
        // Any count other than three goes to the `Vec4` reader, so [1, 0.5] is rejected as needing
        // 4 numbers.
        const Vec4 parts = node.items.size() == 3 ? Vec4(ReadValue<Vec3>(node), 1) : ReadValue<Vec4>(node);
        value = {parts.r, parts.g, parts.b, parts.a};
        return;
    }
    const std::string& text = node.Text();
    const std::optional<Color> color = text.starts_with('#') ? ParseHexColor(text) : Palette::Find(text);
    if (!color)
        node.Reject(fmt::format("'{}' is not a colour such as \"#ff8800\", [1, 0.5, 0] or a palette name", text));
    value = *color;
}

int ReadEnum(const EnumTable& table, const Node& node) {
    const std::optional<int> value = table.ValueOf(node.Text());
    if (!value) {
        node.Reject(
            fmt::format("'{}' is not one of {}", node.text, JoinNames(table.Members(), &EnumTable::Member::name)));
    }
    return *value;
}
