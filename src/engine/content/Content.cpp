/*
 * Finds, reads and caches the content files, and builds assets and scene object templates from
 * them. A path is resolved against the folders in order, its YAML is parsed once into a document,
 * and from that comes either an asset, with the values of its templates merged in, or an original
 * scene object. The results share one Library, where a file is stored only after it has loaded
 * without error. CheckAll drives the same path over all YAML files and gathers the errors instead
 * of stopping at the first.
 */
#include "engine/content/Content.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/content/Fields.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Types.h"
#include "engine/core/PerRun.h"

namespace fs = std::filesystem;

namespace {

// With std::less<>, a string_view can be looked up without making a string. Entries of a map stay
// where they are as others are added, so the references that Document returns remain valid.
template <class T>
using ByPath = std::map<std::string, T, std::less<>>;

struct Library {
    std::vector<std::string> folders;
    ByPath<Node> documents;
    ByPath<std::shared_ptr<Asset>> assets;
    ByPath<std::unique_ptr<SceneObject>> originals;
    // Paths being loaded right now, as opposed to the maps above, which hold finished results.
    std::set<std::string, std::less<>> loading;
    Content::Depth depth = Content::Depth::Headers;
};
PerRun<Library> library;

[[noreturn]] void RejectFile(std::string_view path, std::string_view reason, const Node* from) {
    const std::string message = fmt::format("'{}' {}", path, reason);
    if (from) from->Reject(message);
    throw ContentError(message);
}

// Marks a file as being loaded, to catch one that needs itself.
class LoadingGuard {
public:
    LoadingGuard(std::string_view path, const Node* from) : path(path) {
        // When the path is already there, the throw leaves the constructor, so this guard's
        // destructor does not run and the entry stays for the outer guard to remove.
        if (!library->loading.insert(this->path).second) RejectFile(path, "includes itself", from);
    }
    LoadingGuard(const LoadingGuard&) = delete;
    ~LoadingGuard() { library->loading.erase(path); }

private:
    std::string path;
};

// Sets the depth of a check while it runs.
class DepthGuard {
public:
    explicit DepthGuard(Content::Depth depth) { library->depth = depth; }
    DepthGuard(const DepthGuard&) = delete;
    ~DepthGuard() { library->depth = Content::Depth::Headers; }
};

// An asset's values laid over those of the file that it names as its template.
Node WithTemplateValues(const Node& node) {
    const Node* base = node.Find("template");
    if (!base) return node;

    const LoadingGuard guard(base->Text(), base);
    // Goes down to the last template first, then lays each file over it on the way back. If a
    // names b and b names c, the result is c, then b, then a on top. The merge works on a copy, so
    // the cached documents keep their own values.
    Node merged = WithTemplateValues(Content::Document(base->text, base));
    merged.Overlay(node);
    return merged;
}

}  // namespace

std::string Asset::FileName() const { return fs::path(path).stem().string(); }

std::string Content::FindFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // Tried relative to the program's own folder, not the working directory: for
    // /opt/game/build/app, the second place is /opt/game/content. The last resort below does
    // depend on the working directory.
    for (const char* place : {"../share/vexarion/content", "../content", "../../content"}) {
        const fs::path folder = (program.parent_path() / place).lexically_normal();
        if (fs::is_directory(folder, error)) return folder.string();
    }
    return "content";
}

void Content::SetFolders(std::vector<std::string> folders) { library->folders = std::move(folders); }

std::optional<std::string> Content::FullPath(std::string_view path) {
    // Normalizing first brings a hidden way out to the front: "a/../../b" becomes "../b" and is
    // refused, while "a/../b" is simply "b".
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;

    for (const std::string& folder : library->folders) {
        const fs::path full = folder / relative;
        if (std::error_code error; fs::exists(full, error)) return full.string();
    }
    return std::nullopt;
}

std::optional<std::string> Content::ReadText(std::string_view path) {
    const std::optional<std::string> fullPath = FullPath(path);
    if (std::error_code error; !fullPath || !fs::is_regular_file(*fullPath, error)) return std::nullopt;

    std::ifstream file(*fullPath, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view ending) {
    // The set sorts the paths and lists a file once even if several folders hold it; FullPath
    // decides which copy is read.
    std::set<std::string> paths;
    for (const std::string& root : library->folders) {
        std::error_code error;
        // With an error code, a root that lacks this folder yields an empty range instead of an
        // exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(root) / folder, error)) {
            std::string path = entry.path().lexically_relative(root).string();
            if (entry.is_regular_file(error) && path.ends_with(ending)) paths.insert(std::move(path));
        }
    }
    return {paths.begin(), paths.end()};
}

const Node& Content::Document(std::string_view path, const Node* from) {
    if (const auto found = library->documents.find(path); found != library->documents.end()) return found->second;

    const std::optional<std::string> text = ReadText(path);
    if (!text) RejectFile(path, "is not in the content folder", from);
    return library->documents.emplace(path, Node::Parse(*text, path)).first->second;
}

bool Content::IsAssetFile(std::string_view path) {
    std::set<const Node*> seen;
    // Follows the chain of templates until one has a type. Document returns the same node for the
    // same path, so a chain that runs in a circle ends at the first node met again, and the answer
    // is false.
    for (const Node* document = &Document(path); seen.insert(document).second;) {
        if (document->Find("type")) return true;
        const Node* base = document->Find("template");
        if (!base) break;
        document = &Document(base->Text(), base);
    }
    return false;
}

std::shared_ptr<Asset> Content::LoadAsset(std::string_view path, FileLoader loadFile, const Node* from) {
    if (const auto found = library->assets.find(path); found != library->assets.end()) return found->second;

    const std::optional<std::string> fullPath = FullPath(path);
    if (!fullPath) RejectFile(path, "is not in the content folder", from);

    std::shared_ptr<Asset> asset;
    if (path.ends_with(".yaml")) {
        const LoadingGuard guard(path, from);
        if (!IsAssetFile(path)) RejectFile(path, "is not an asset: it has no type", from);
        // The default type is only a formality here, as IsAssetFile has just found a type in the
        // file or its templates.
        asset = BuildAsset(Document(path), typeid(Asset));
    } else if (!loadFile) {
        RejectFile(path, "is not a YAML file", from);
    } else {
        try {
            // Whatever a loader throws is reported as an error about this path, so callers have
            // one kind of failure to handle.
            asset = loadFile(*fullPath);
        } catch (const std::exception& error) {
            RejectFile(path, fmt::format("cannot be loaded: {}", error.what()), from);
        }
    }
    // Set only after building, so Path() is still empty while the asset's fields are loaded and
    // checked.
    asset->path = path;
    library->assets.emplace(path, asset);
    return asset;
}

std::shared_ptr<Asset> Content::BuildAsset(const Node& node, const std::type_info& defaultType) {
    const Node values = WithTemplateValues(node);
    const Node* typeName = values.Find("type");
    const std::string name = typeName ? typeName->Text() : Types::NameOf(defaultType);
    const Types::Entry* type = Types::Find(name);
    // The blame goes to the type's own value where there is one, else to the whole node, whose
    // type was taken from the class asked for.
    if (!type || !type->makeAsset) (typeName ? *typeName : node).Reject(fmt::format("unknown asset type '{}'", name));

    std::shared_ptr<Asset> asset = type->makeAsset();
    const Fields fields = Fields::Of(*asset);
    // These three keys steer the loading in this file and are not fields of the asset's class.
    fields.Load(values, {}, {"type", "template", "abstract"});
    fields.RunChecks(values);
    return asset;
}

SceneObject* Content::LoadOriginal(std::string_view path, const Node* from) {
    if (const auto found = library->originals.find(path); found != library->originals.end()) return found->second.get();

    // Catches a template that contains itself, directly or through others, which would otherwise
    // be built without end.
    const LoadingGuard guard(path, from);
    auto original = ObjectBuilder::Build(std::string(path), from);
    // The library owns the original, and callers get a plain pointer to it. Later loads of the
    // path return that same object.
    return library->originals.emplace(path, std::move(original)).first->second.get();
}

void Content::RejectType(std::string_view path, const std::type_info& wanted, const Node* from) {
    RejectFile(path, fmt::format("holds no {}", Types::NameOf(wanted)), from);
}

Content::Depth Content::LoadingDepth() { return library->depth; }

bool Content::IsCheckedAlone(std::string_view path) {
    if (!path.ends_with(".yaml")) return false;
    try {
        return !Document(path).Find("abstract");
    } catch (const ContentError&) {  // a file that does not read, which CheckAll reports
        // Answering true makes CheckAll go on to load the file, meet the same error again and
        // record it.
        return true;
    }
}

std::vector<std::string> Content::CheckAll(Depth depth) {
    const DepthGuard guard(depth);
    std::vector<std::string> errors;
    for (const std::string& path : List("", ".yaml")) {
        try {
            if (!IsCheckedAlone(path)) continue;  // checked wherever it is included
            if (IsAssetFile(path)) {
                Load<Asset>(path);
            } else {
                LoadTemplate(path);
            }
        } catch (const ContentError& error) {
            // A broken file that many others use fails with the same message through each of them,
            // so a message is kept once.
            if (std::ranges::count(errors, std::string_view(error.what())) == 0) errors.emplace_back(error.what());
        }
    }
    return errors;
}
