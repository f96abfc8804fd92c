/*
 * Converts YAML text into a tree of `Node` values that remember their file and line, and gives
 * checked access to it. `Parse` has yaml-cpp read the text, then `Convert` walks the result depth
 * first: the caller sets a node's key, file and line, and `Convert` fills in the rest. Broken YAML
 * and values of the wrong kind both end in `Reject`.
 */
#include "engine/content/Node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <utility>

#include "engine/content/Utf8.h"

namespace {

// Aliases can make a short file endless or huge.
constexpr int MaxDepth = 64;
constexpr int MaxValues = 200'000;

void Convert(const YAML::Node& source, Node& node, int depth, int& valueCount) {
    // Tested before anything is read, so an alias that contains itself ends at depth 65 at the
    // latest. Values under an alias count again at each use.
    if (depth > MaxDepth || ++valueCount > MaxValues) node.Reject("is nested too deeply or repeats too often");

    const auto addItem = [&](const YAML::Node& value, std::string key, const YAML::Mark& mark) {
        if (const auto at = FindInvalidUtf8(key)) {
            Node{.file = node.file, .line = mark.line + 1}.Reject(
                fmt::format("a key is not UTF-8 from its byte {} on", *at + 1));
        }
        Node item{.key = std::move(key), .file = node.file, .line = mark.line + 1};
        // The elements of a list share its key and must not be compared. `Find` looks only into
        // maps, so the kind has to be set before entries are added.
        if (node.IsMap() && node.Find(item.key)) item.Reject("is given twice");
        Convert(value, item, depth + 1, valueCount);
        node.items.push_back(std::move(item));
    };

    if (source.IsScalar()) {
        node.kind = Node::Kind::Scalar;
        node.text = source.Scalar();
        if (const auto at = FindInvalidUtf8(node.text))
            node.Reject(fmt::format("is not UTF-8 from its byte {} on", *at + 1));
    } else if (source.IsSequence()) {
        node.kind = Node::Kind::List;
        for (const YAML::Node& element : source) addItem(element, node.key, element.Mark());
    } else if (source.IsMap()) {
        node.kind = Node::Kind::Map;
        for (const auto& entry : source) addItem(entry.second, entry.first.Scalar(), entry.first.Mark());
    }
}

}  // namespace

Node Node::Parse(std::string_view yaml, std::string_view file) {
    Node root{.file = std::make_shared<const std::string>(file), .line = 1};
    try {
        int valueCount = 0;
        Convert(YAML::Load(std::string(yaml)), root, 0, valueCount);
    } catch (const YAML::Exception& error) {
        root.line = std::max(error.mark.line, 0) + 1;
        root.Reject(error.msg);
    }
    return root;
}

const Node* Node::Find(std::string_view entryKey) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(items, entryKey, &Node::key);
    return found != items.end() ? &*found : nullptr;
}

Node* Node::Find(std::string_view entryKey) { return const_cast<Node*>(std::as_const(*this).Find(entryKey)); }

const std::string& Node::Text() const {
    // An unquoted `color: #ff8800` arrives as null, because YAML takes the rest as a comment.
    if (IsNull()) Reject("needs a value (a # starts a comment unless it is in quotes)");
    if (!IsScalar()) Reject("must be a single value");
    return text;
}

const std::vector<Node>& Node::Elements() const {
    if (!IsList() && !IsNull()) Reject("must be a list");
    return items;
}

const std::vector<Node>& Node::Entries() const {
    if (!IsMap() && !IsNull()) Reject("must be a map of names to values");
    return items;
}

void Node::Overlay(const Node& other) {
    if (!IsMap() || !other.IsMap()) {
        *this = other;
        return;
    }
    // The merged map takes the place of `other`, while entries that `other` lacks keep their own.
    // Laying {b: {d: 4}} over {a: 1, b: {c: 2, d: 3}} gives {a: 1, b: {c: 2, d: 4}}.
    file = other.file;
    line = other.line;
    for (const Node& entry : other.items) {
        if (Node* existing = Find(entry.key)) {
            existing->Overlay(entry);
        } else {
            items.push_back(entry);
        }
    }
}

std::string Node::Mistake(std::string_view reason) const {
    return fmt::format("{}:{}: {}{}{}", file ? *file : "", line, key, key.empty() ? "" : ": ", reason);
}

void Node::Reject(std::string_view reason) const { throw ContentError(Mistake(reason)); }
