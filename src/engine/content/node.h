#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

/// A value of a content file that knows where it was written. Immutable, and cheap to copy.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    struct Entry;
    struct Place {
        std::shared_ptr<const std::string> file;
        int line = 0;
    };

    /// A null that was written nowhere.
    Node() = default;

    static Node Null(Place place);
    static Node Scalar(std::string text, Place place);
    static Node Scalar(std::string text);
    static Node List(std::vector<Node> items, Place place);
    static Node Map(std::vector<Entry> entries, Place place);

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsScalar() const { return GetKind() == Kind::Scalar; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    /// These three are empty for a node of another kind.
    const std::string& Text() const;
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;

    /// The value under a key of a map, or null.
    const Node* Find(std::string_view key) const;

    const Place& GetPlace() const;
    /// "file:line".
    std::string Where() const;
    /// What a reader would call this value: "a list", or a scalar's text in quotes.
    std::string Summary() const;
    /// The same for all copies of a node.
    const void* Identity() const { return data.get(); }

private:
    struct Data;
    explicit Node(Data data);
    const Data& GetData() const;

    std::shared_ptr<const Data> data;
};

struct Node::Entry {
    Node key;
    Node value;
};

}  // namespace vorn
