#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A mistake in content. Its text reads "file:line: field: what is wrong".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value of a YAML file, which knows where it was written.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    // Throws a ContentError for broken YAML. `file` is the name to use in messages.
    static Node Parse(std::string_view yaml, std::string_view file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // The entry of a map with that key, if there is one.
    const Node* Find(std::string_view entryKey) const;
    Node* Find(std::string_view entryKey);

    // These throw a ContentError when the value is of another kind. Nothing at all counts as an empty list or map.
    const std::string& Text() const;
    const std::vector<Node>& Elements() const;
    const std::vector<Node>& Entries() const;

    // Lays `other` over this value: maps are merged key by key, and anything else is replaced.
    void Overlay(const Node& other);

    // "file:line: key: reason", which Reject throws as a ContentError.
    std::string Mistake(std::string_view reason) const;
    [[noreturn]] void Reject(std::string_view reason) const;

    Kind kind = Kind::Null;
    std::string key;  // the map key that it stands under; the elements of a list carry the list's
    std::string text;
    std::vector<Node> items;  // a list's elements or a map's entries, in the file's order
    std::shared_ptr<const std::string> file;
    int line = 0;
};
