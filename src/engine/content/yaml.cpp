/*
 * Turns YAML text into a tree of nodes. The text is first checked for UTF-8, then the parser sends
 * its events to a builder that keeps a stack of open collections: a start event pushes one, a
 * finished value joins the innermost, and an end event pops it and passes it on as a value itself,
 * until the outermost becomes the document. A YAML exception from the parser or the builder ends
 * the parse with a fault and a null result, while bad bytes and bad keys are only recorded and
 * parsing goes on.
 */
#include "engine/content/yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <unordered_set>

namespace vorn {
namespace {

constexpr std::size_t kMaxDepth = 100;
constexpr std::size_t kMaxValues = 1'000'000;

/// Builds nodes straight from the parser's events, which is much faster than going through the library's own tree.
class NodeBuilder final : public YAML::EventHandler {
public:
    NodeBuilder(const std::string& fileName, Faults& faults)
        : file(std::make_shared<const std::string>(fileName)), faults(faults) {}

    const Node& Document() const { return document; }

    void OnDocumentStart(const YAML::Mark& mark) override {
        // The flag stays set after the first document, so a second one throws instead of replacing
        // it.
        if (std::exchange(started, true)) throw YAML::ParserException(mark, "expected the end of the file");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Emit({Node::Null(PlaceOf(mark))}, mark, anchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Emit({Node::Scalar(text, PlaceOf(mark))}, mark, anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is stored only once its value is complete, so an alias within the collection
        // that it names finds nothing here.
        const auto found = anchors.find(anchor);
        if (found == anchors.end()) throw YAML::ParserException(mark, "an alias may not stand inside its own anchor");
        Emit(found->second, mark, YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(mark, anchor);
    }
    void OnSequenceEnd() override { Close(Node::List(std::move(open.back().values), PlaceOf(open.back().mark))); }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(mark, anchor);
    }
    void OnMapEnd() override { Close(Node::Map(PairUp(open.back().values), PlaceOf(open.back().mark))); }

private:
    /// A node with its measures as they would be with every alias written out.
    struct Value {
        Node node;
        // `[a, b]` has size 3, itself and two items, and depth 2, one more than its deepest item.
        std::size_t size = 1;
        std::size_t depth = 1;
    };

    struct Collection {
        YAML::Mark mark;
        YAML::anchor_t anchor;
        std::vector<Node> values;
        std::size_t size = 1;
        std::size_t depth = 1;
    };

    Node::Place PlaceOf(const YAML::Mark& mark) const { return {file, mark.line + 1}; }

    static void CheckDepth(std::size_t depth, const YAML::Mark& mark) {
        if (depth > kMaxDepth) throw YAML::ParserException(mark, fmt::format("nested deeper than {}", kMaxDepth));
    }

    void Open(const YAML::Mark& mark, YAML::anchor_t anchor) {
        open.push_back({.mark = mark, .anchor = anchor});
        // Checks on the way in, so that runaway nesting stops the parser before any of the
        // collections has closed.
        CheckDepth(open.size(), mark);
    }

    void Close(Node node) {
        // The collection leaves the stack before it is emitted, since `Emit` adds to the back of
        // the stack, which must by then be its parent.
        const Collection closed = std::move(open.back());
        open.pop_back();
        Emit({std::move(node), closed.size, closed.depth}, closed.mark, closed.anchor);
    }

    void Emit(const Value& value, const YAML::Mark& mark, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = value;
        if (open.empty()) {
            document = value.node;
            return;
        }
        Collection& parent = open.back();
        parent.values.push_back(value.node);
        // An alias adds the full size of what it stands for, so a short text whose lists repeat
        // each other's aliases still meets the limit. Every collection is checked after each
        // addition, so both numbers are within the limit here and their sum cannot overflow.
        parent.size += value.size;
        parent.depth = std::max(parent.depth, value.depth + 1);
        CheckDepth(parent.depth, mark);
        if (parent.size > kMaxValues) throw YAML::ParserException(mark, fmt::format("more than {} values", kMaxValues));
    }

    // `values` holds keys and values in turn. A faulty pair is left out and the others stay: `{a:
    // 1, a: 2}` gives one fault and keeps the 1.
    std::vector<Node::Entry> PairUp(const std::vector<Node>& values) {
        std::vector<Node::Entry> entries;
        std::unordered_set<std::string_view> keys;
        entries.reserve(values.size() / 2);
        for (std::size_t index = 0; index + 1 < values.size(); index += 2) {
            const Node& key = values[index];
            if (!key.IsScalar()) {
                faults.Expected(key, "a name as the key");
            } else if (!keys.insert(key.Text()).second) {
                faults.Add(key, fmt::format("the key '{}' stands twice", key.Text()));
            } else {
                entries.push_back({key, values[index + 1]});
            }
        }
        return entries;
    }

    std::shared_ptr<const std::string> file;
    Faults& faults;
    std::vector<Collection> open;
    std::map<YAML::anchor_t, Value> anchors;
    Node document;
    bool started = false;
};

/// The length of the UTF-8 sequence at the start of `text`, or 0 when it is none: cut short, too long for its code
/// point, a surrogate, or past the last code point.
std::size_t Utf8SequenceAt(std::string_view text) {
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start sequences that are too long for their code point, and 0xF5
    // and above would lie past U+10FFFF.
    const std::size_t length = lead >= 0xC2 && lead < 0xE0   ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) return 0;
    }
    // Some leads narrow the range of the second byte. After 0xED it must be below 0xA0, for
    // instance, because ED A0 80 would be the surrogate U+D800.
    const unsigned char second = byte(1);
    const bool fits = (lead != 0xE0 || second >= 0xA0) && (lead != 0xED || second < 0xA0) &&
                      (lead != 0xF0 || second >= 0x90) && (lead != 0xF4 || second < 0x90);
    return fits ? length : 0;
}

/// Each line that holds something other than UTF-8 is a fault, which the parser would let through as text.
void CheckUtf8(std::string_view text, const std::string& fileName, Faults& faults) {
    int line = 1;
    int reported = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceAt(text.substr(at));
        if (length == 0 && reported != line) {
            faults.Add(fmt::format("{}:{}: expected text in UTF-8", fileName, line));
            reported = line;
        }
        if (text[at] == '\n') ++line;
        // A bad byte counts as one, so the loop always advances and picks up again at the next
        // byte.
        at += std::max<std::size_t>(length, 1);
    }
}

}  // namespace

Node ParseYaml(const std::string& text, const std::string& fileName, Faults& faults) {
    CheckUtf8(text, fileName, faults);
    try {
        std::istringstream stream{text};
        YAML::Parser parser{stream};
        NodeBuilder builder{fileName, faults};
        // Goes on after the first document, so that a second one reaches `OnDocumentStart` and is
        // refused.
        while (parser.HandleNextDocument(builder)) {
        }
        return builder.Document();
    } catch (const YAML::Exception& error) {
        faults.Add(fmt::format("{}:{}: {}", fileName, std::max(error.mark.line, 0) + 1, error.msg));
        return {};
    }
}

}  // namespace vorn
