#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/Node.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

// The object whose component is being read; names of other objects are looked up from there. None in an asset.
struct LoadContext {
    SceneObject* holder = nullptr;

    SceneObject* FindObject(const Node& name) const;
    [[noreturn]] static void RejectComponent(const Node& name, const std::type_info& wanted);
};

// Leads from the objects and components of an original to those of its copy.
class CopyMap {
public:
    void Add(const Tracked* original, Tracked* copy) { copies.emplace(original, copy); }
    Tracked* Find(const Tracked* original) const;

private:
    std::unordered_map<const Tracked*, Tracked*> copies;
};

// How a value of type T is read from content. Specialise it, or give T `static T FromNode(const Node&)` or
// `void Declare(Fields&)`. A specialisation may add Copy, for values that hold references, and IsRequired.
template <class T>
struct FieldType;

template <class T>
void LoadValue(T& value, const Node& node, const LoadContext& context = {}) {
    FieldType<T>::Load(value, node, context);
}

template <class T>
T ReadValue(const Node& node, const LoadContext& context = {}) {
    T value{};
    LoadValue(value, node, context);
    return value;
}

template <class T>
void CopyValue(T& copy, const T& original, const CopyMap& copies) {
    if constexpr (requires { FieldType<T>::Copy(copy, original, copies); }) {
        FieldType<T>::Copy(copy, original, copies);
    } else {
        copy = original;
    }
}

// The authored fields of a component, an asset or a record. One declaration serves loading, checking and copying:
//
//     void Beacon::Declare(Fields& fields) {
//         fields.Add("light", light);             // references, templates and assets must be given...
//         fields.Optional("sound", sound);        // ...unless they are optional
//         fields.Add("period", period);           // other values keep their default when left out
//         fields.Check("period", [&] { return period > 0; }, "must be above 0");
//     }
class Fields {
public:
    template <class T>
    void Add(std::string_view name, T& value) {
        constexpr bool IsRequired = requires { requires FieldType<T>::IsRequired; };
        Append(name, value, IsRequired ? Need::Required : Need::Defaulted);
    }
    template <class T>
    void Optional(std::string_view name, T& value) {
        Append(name, value, Need::Optional);
    }
    template <class T>
    void Required(std::string_view name, T& value) {
        Append(name, value, Need::Required);
    }

    // A rule for the loaded values, tested when the whole file is in place. A breach is blamed on the named field.
    void Check(std::string_view name, std::function<bool()> holds, std::string_view message);
    // The same, for a rule that words its own message; an empty one means that the rule holds.
    void Check(std::string_view name, std::function<std::string()> findMistake);

    // Keys in `reserved` belong to the caller and are passed over.
    void Load(const Node& map, const LoadContext& context, std::initializer_list<std::string_view> reserved = {}) const;
    void RunChecks(const Node& map) const;
    void CopyFrom(const Fields& original, const CopyMap& copies) const;

    template <class T>
    static Fields Of(const T& declarer) {
        Fields fields;
        const_cast<T&>(declarer).Declare(fields);  // declaring changes nothing
        return fields;
    }

private:
    enum class Need { Defaulted, Optional, Required };  // only an optional field may be written as `~`

    struct Field {
        std::string_view name;
        void* value;
        void (*load)(void* value, const Node&, const LoadContext&);
        void (*copy)(void* value, const void* original, const CopyMap&);
        Need need;
    };
    struct Rule {
        std::string_view name;
        std::function<std::string()> findMistake;
    };

    template <class T>
    void Append(std::string_view name, T& value, Need need) {
        AppendField({name, &value,
                     [](void* target, const Node& node, const LoadContext& context) {
                         LoadValue(*static_cast<T*>(target), node, context);
                     },
                     [](void* target, const void* original, const CopyMap& copies) {
                         CopyValue(*static_cast<T*>(target), *static_cast<const T*>(original), copies);
                     },
                     need});
    }
    void AppendField(const Field& field);

    std::vector<Field> fields;
    std::vector<Rule> rules;
};

// Plain values. A vector is [x, y, z], or one number for all; a rotation is Euler angles [x, y, z] or a quaternion
// [x, y, z, w]; a colour is "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
void ReadPlain(bool& value, const Node& node);
void ReadPlain(int& value, const Node& node);
void ReadPlain(float& value, const Node& node);
void ReadPlain(std::string& value, const Node& node);
void ReadPlain(Vec2& value, const Node& node);
void ReadPlain(Vec3& value, const Node& node);
void ReadPlain(Vec4& value, const Node& node);
void ReadPlain(Quat& value, const Node& node);
void ReadPlain(Color& value, const Node& node);
int ReadEnum(const EnumTable& table, const Node& node);

template <class T>
struct FieldType {
    static constexpr bool IsRecord = requires(T & record, Fields& fields) { record.Declare(fields); };

    static void Load(T& value, const Node& node, [[maybe_unused]] const LoadContext& context) {
        if constexpr (std::is_enum_v<T>) {
            static_assert(NamedEnum<T>, "name the members with ENUM_NAMES");
            value = static_cast<T>(ReadEnum(EnumTableOf(T{}), node));
        } else if constexpr (requires { T::FromNode(node); }) {
            value = T::FromNode(node);
        } else if constexpr (IsRecord) {
            const Fields fields = Fields::Of(value);
            fields.Load(node, context);
            fields.RunChecks(node);
        } else {
            ReadPlain(value, node);
        }
    }

    static void Copy(T& copy, const T& original, const CopyMap& copies) requires IsRecord {
        Fields::Of(copy).CopyFrom(Fields::Of(original), copies);
    }
};

template <class T>
struct FieldType<std::vector<T>> {
    static void Load(std::vector<T>& list, const Node& node, const LoadContext& context) {
        const std::vector<Node>& elements = node.Elements();
        list = std::vector<T>(elements.size());
        for (size_t i = 0; i < elements.size(); ++i) LoadValue(list[i], elements[i], context);
    }
    static void Copy(std::vector<T>& copy, const std::vector<T>& original, const CopyMap& copies) {
        copy = std::vector<T>(original.size());
        for (size_t i = 0; i < original.size(); ++i) CopyValue(copy[i], original[i], copies);
    }
};

template <class T>
struct FieldType<std::optional<T>> {
    static void Load(std::optional<T>& value, const Node& node, const LoadContext& context) {
        value.reset();
        if (!node.IsNull()) LoadValue(value.emplace(), node, context);
    }
    static void Copy(std::optional<T>& copy, const std::optional<T>& original, const CopyMap& copies) {
        copy.reset();
        if (original) CopyValue(copy.emplace(), *original, copies);
    }
};

// An object of the same file, by name, or its first component of type T. See docs/content.md for the look-up.
template <class T>
struct FieldType<Ref<T>> {
    static constexpr bool IsRequired = true;

    static void Load(Ref<T>& reference, const Node& node, const LoadContext& context) {
        SceneObject* object = context.FindObject(node);
        if constexpr (std::is_same_v<T, SceneObject>) {
            reference = object;
        } else {
            reference = object->Get<T>();
            if (!reference) LoadContext::RejectComponent(node, typeid(T));
        }
    }
    static void Copy(Ref<T>& copy, const Ref<T>& original, const CopyMap& copies) {
        Tracked* inside = copies.Find(original.Get());
        copy = inside ? static_cast<T*>(inside) : original.Get();
    }
};

template <class T>
struct FieldType<Template<T>> {
    static constexpr bool IsRequired = true;

    static void Load(Template<T>& value, const Node& node, const LoadContext&) {
        value = Content::LoadTemplate<T>(node.Text(), &node);
    }
};

// An asset, by path or written in place; or a record that is held by a shared pointer.
template <class T>
struct FieldType<std::shared_ptr<T>> {
    static constexpr bool IsRequired = true;
    using Value = std::remove_const_t<T>;

    static void Load(std::shared_ptr<T>& value, const Node& node, [[maybe_unused]] const LoadContext& context) {
        if constexpr (std::is_base_of_v<Asset, Value>) {
            value = node.IsMap() ? Content::Build<Value>(node) : Content::Load<Value>(node.Text(), &node);
        } else {
            auto record = std::make_shared<Value>();
            LoadValue(*record, node, context);
            value = std::move(record);
        }
    }
};
