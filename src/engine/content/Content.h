#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Node.h"
#include "engine/scene/SceneObject.h"

// The content folder. Paths are relative to it and include the file's ending. Each file is read once in a run.
// Loading throws a ContentError; `from`, where given, is the value that asked for the file and gets the blame if it is
// missing. CheckAll finds every such error at start-up, so game code need not expect one.
class Content {
public:
    // The `content` folder that belongs to the running program, in the source tree or installed.
    static std::string FindFolder();
    // The folders to look in, first match first.
    static void SetFolders(std::vector<std::string> folders);

    static bool Exists(std::string_view path) { return FullPath(path).has_value(); }
    // None for a path that is absent or leads out of the content folder.
    static std::optional<std::string> FullPath(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path);
    // The paths of the files with that ending in and below `folder`, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending);
    static const Node& Document(std::string_view path, const Node* from = nullptr);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path, const Node* from = nullptr) {
        FileLoader loadFile = nullptr;
        if constexpr (requires { T::FromFile(std::string()); }) {
            loadFile = [](const std::string& fullPath) -> std::shared_ptr<Asset> { return T::FromFile(fullPath); };
        }
        return As<T>(LoadAsset(path, loadFile, from), from);
    }

    // The YAML assets of type T in and below `folder`, sorted by path.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& path : List(folder, ".yaml")) {
            if (!IsAssetFile(path)) continue;
            if (auto asset = std::dynamic_pointer_cast<T>(Load<Asset>(path))) assets.push_back(std::move(asset));
        }
        return assets;
    }

    // An asset written in place. Its `type` may be left out when T itself is registered.
    template <class T>
    static std::shared_ptr<T> Build(const Node& node) {
        return As<T>(BuildAsset(node, typeid(T)), &node);
    }

    template <class T = SceneObject>
    static Template<T> LoadTemplate(std::string_view path, const Node* from = nullptr) {
        SceneObject* original = LoadOriginal(path, from);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return original;
        } else {
            T* component = original->Get<T>();
            if (!component) RejectType(path, typeid(T), from);
            return component;
        }
    }

    // How closely a file in a format of its own is read while it loads. At start-up its headers are, and enough to tell
    // that it is whole; the content tests also read every byte and decode every picture, which takes a second or two.
    enum class Depth { Headers, Whole };

    // Loads every YAML file of the content, and with it all that it refers to. Returns the errors found.
    static std::vector<std::string> CheckAll(Depth depth = Depth::Headers);
    // Whether CheckAll loads the file by itself, and so reports its mistakes: not for an abstract template, which is
    // checked only where it is included, nor for a file that is not YAML.
    static bool IsCheckedAlone(std::string_view path);
    // That of the check under way; Headers at any other time.
    static Depth LoadingDepth();
    static bool IsAssetFile(std::string_view path);

private:
    using FileLoader = std::shared_ptr<Asset> (*)(const std::string& fullPath);

    template <class T>
    static std::shared_ptr<T> As(const std::shared_ptr<Asset>& asset, const Node* from) {
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) RejectType(asset->Path(), typeid(T), from);
        return typed;
    }

    static std::shared_ptr<Asset> LoadAsset(std::string_view path, FileLoader loadFile, const Node* from);
    static std::shared_ptr<Asset> BuildAsset(const Node& node, const std::type_info& defaultType);
    static SceneObject* LoadOriginal(std::string_view path, const Node* from);
    [[noreturn]] static void RejectType(std::string_view path, const std::type_info& wanted, const Node* from);
};
