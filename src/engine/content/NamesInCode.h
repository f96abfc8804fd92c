#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/Types.h"

// Names of content that code writes down: sounds, effects, templates. Each is a static object that stands where its
// names are written and registers itself with that place, so that the start-up check looks for every one of them in
// the content and blames a missing one on the line of code that names it. The list is complete before `main` and never
// changes after, so it is a plain static and not a PerRun. A test may hold names of its own for a while.
class NamesInCode {
public:
    explicit NamesInCode(std::source_location place);
    NamesInCode(const NamesInCode&) = delete;
    NamesInCode& operator=(const NamesInCode&) = delete;
    virtual ~NamesInCode();

    // "file:line", the file from the top of the source tree.
    std::string Place() const;

    // "file:line: name: what is wrong" for each name that the content lacks, in the order of their places.
    static std::vector<std::string> FindAllMistakes();

protected:
    // "name: what is wrong" for each of its names that the content lacks.
    virtual std::vector<std::string> FindMistakes() const = 0;

private:
    std::source_location place;
};

// One name, which code passes wherever it needs the text.
class NameInCode : public NamesInCode {
public:
    NameInCode(const char* name, std::source_location place) : NamesInCode(place), name(name) {}

    const char* Text() const { return name; }
    operator const char*() const { return name; }
    operator std::string_view() const { return name; }
    operator std::string() const { return name; }
    friend bool operator==(const NameInCode& name, std::string_view text) { return text == name.name; }

protected:
    // What is wrong with the name in the content; empty when the content has it.
    virtual std::string FindMistake() const = 0;

private:
    std::vector<std::string> FindMistakes() const final;

    const char* name;
};

// The name of a scene that code loads, which is the file scenes/NAME.yaml.
class SceneName final : public NameInCode {
public:
    explicit SceneName(const char* name, std::source_location place = std::source_location::current())
        : NameInCode(name, place) {}

    static std::string PathOf(std::string_view name) { return "scenes/" + std::string(name) + ".yaml"; }
    // What is wrong with loading the scene of that name; empty when the content has it.
    static std::string FindMistakeOf(std::string_view name);

private:
    std::string FindMistake() const override { return FindMistakeOf(Text()); }
};

// The path of an asset that code loads.
template <class T>
class AssetName final : public NameInCode {
public:
    explicit AssetName(const char* path, std::source_location place = std::source_location::current())
        : NameInCode(path, place) {}

    std::shared_ptr<T> Load() const { return Content::Load<T>(Text()); }

private:
    std::string FindMistake() const override {
        if (!Content::Exists(Text())) return "is not in the content folder";
        try {
            Content::Load<T>(Text());
            return {};
        } catch (const ContentError& error) {
            // The check of each file reports what is wrong within it, but not that it holds an asset of another kind.
            if (!Content::IsCheckedAlone(Text())) return std::string("cannot be loaded: ") + error.what();
            try {
                Content::Load<Asset>(Text());
            } catch (const ContentError&) {
                return {};
            }
            return "holds no " + Types::NameOf(typeid(T));
        }
    }
};

// The path of a template that code instantiates, and the component that code takes from it.
template <class T = SceneObject>
class TemplateName final : public NameInCode {
public:
    explicit TemplateName(const char* path, std::source_location place = std::source_location::current())
        : NameInCode(path, place) {}

    Template<T> Load() const { return Content::LoadTemplate<T>(Text()); }

private:
    std::string FindMistake() const override {
        if (!Content::Exists(Text())) return "is not in the content folder";
        [[maybe_unused]] const SceneObject* original = nullptr;
        try {
            original = Content::LoadTemplate(Text()).Get();
        } catch (const ContentError& error) {  // the check of each file reports it, unless it skips the file
            if (Content::IsCheckedAlone(Text())) return {};
            return std::string("cannot be instantiated: ") + error.what();
        }
        if constexpr (!std::is_same_v<T, SceneObject>) {
            if (!original->Get<T>()) return "holds no " + Types::NameOf(typeid(T));
        }
        return {};
    }
};
