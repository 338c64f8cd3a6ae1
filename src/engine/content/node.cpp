/*
 * Implements an immutable tree of content values. Copies of a node share one data block through a
 * shared pointer, which makes them cheap and gives them a common identity. The accessors read
 * through `GetData`, so they need no null check of their own.
 */
#include "engine/content/node.h"

#include <fmt/format.h>

namespace vorn {

struct Node::Data {
    Kind kind = Kind::Null;
    Place place;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

Node::Node(Data data) : data(std::make_shared<const Data>(std::move(data))) {}

// Unlike a default-made node, this one has data, and therefore a place and an identity.
Node Node::Null(Place place) { return Node{Data{.place = std::move(place)}}; }

Node Node::Scalar(std::string text, Place place) {
    return Node{Data{.kind = Kind::Scalar, .place = std::move(place), .text = std::move(text)}};
}

Node Node::Scalar(std::string text) { return Scalar(std::move(text), Place{}); }

Node Node::List(std::vector<Node> items, Place place) {
    return Node{Data{.kind = Kind::List, .place = std::move(place), .items = std::move(items)}};
}

Node Node::Map(std::vector<Entry> entries, Place place) {
    return Node{Data{.kind = Kind::Map, .place = std::move(place), .entries = std::move(entries)}};
}

const Node::Data& Node::GetData() const {
    // Stands in for a node without data, which then reads as a null with empty text, items and
    // entries.
    static const Data kNothing;
    return data ? *data : kNothing;
}

Node::Kind Node::GetKind() const { return GetData().kind; }

const std::string& Node::Text() const { return GetData().text; }

std::span<const Node> Node::Items() const { return GetData().items; }

std::span<const Node::Entry> Node::Entries() const { return GetData().entries; }

const Node::Place& Node::GetPlace() const { return GetData().place; }

// Takes the first entry with that key. The pointer leads into the shared data, so it is good as
// long as some copy of this node lives.
const Node* Node::Find(std::string_view key) const {
    for (const Entry& entry : Entries()) {
        if (entry.key.Text() == key) return &entry.value;
    }
    return nullptr;
}

std::string Node::Where() const {
    const Place& place = GetPlace();
    return place.file ? fmt::format("{}:{}", *place.file, place.line) : "(no file)";
}

std::string Node::Summary() const {
    if (IsScalar()) return fmt::format("'{}'", Text());
    if (IsList()) return fmt::format("a list of {}", Items().size());
    return IsMap() ? "a map" : "nothing";
}

}  // namespace vorn
