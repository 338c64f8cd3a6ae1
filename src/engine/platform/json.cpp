#include "engine/platform/json.h"

#include <nlohmann/json.hpp>

namespace vorn {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kDeepestNesting = 64;

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return {document.get<bool>()};
    if (document.is_string()) return {document.get<std::string>()};
    if (document.is_number()) {
        // The library keeps whole numbers without a minus sign as unsigned. One above the signed
        // range, such as 9223372036854775808, becomes a double and may lose its last digits,
        // rather than wrap to a negative number.
        const bool tooLarge =
            document.is_number_unsigned() && !std::in_range<std::int64_t>(document.get<std::uint64_t>());
        if (document.is_number_float() || tooLarge) return {document.get<double>()};
        return {document.get<std::int64_t>()};
    }
    if (document.is_array()) {
        Json::List items;
        for (const Document& item : document) items.push_back(FromDocument(item));
        return {std::move(items)};
    }
    if (document.is_object()) {
        Json::Object members;
        for (const auto& [name, member] : document.items()) members.push_back({name, FromDocument(member)});
        return {std::move(members)};
    }
    // What remains is null, which becomes the empty alternative.
    return {};
}

/// Visits a value to make the library's form of it.
struct ToDocument {
    Document operator()(std::monostate) const { return nullptr; }
    Document operator()(const auto& scalar) const { return scalar; }

    Document operator()(const Json::List& items) const {
        Document list = Document::array();
        for (const Json& item : items) list.push_back(std::visit(*this, item.value));
        return list;
    }

    Document operator()(const Json::Object& members) const {
        Document object = Document::object();
        // A repeated name keeps its first position but takes its last value.
        for (const auto& [name, member] : members) object[name] = std::visit(*this, member.value);
        return object;
    }
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    bool tooDeep = false;
    const auto keep = [&tooDeep](int depth, Document::parse_event_t, Document&) {
        // Once set, the flag stays set, so everything after the limit is refused too and the whole
        // text fails, not just its deepest part.
        tooDeep = tooDeep || depth > kDeepestNesting;
        return !tooDeep;
    };
    const Document document = Document::parse(text, keep, /*allow_exceptions=*/false);
    if (tooDeep || document.is_discarded()) return std::nullopt;
    return FromDocument(document);
}

std::string Json::Text() const {
    constexpr int kNoIndent = -1;
    // Bytes that are not valid UTF-8 are written as the replacement character; by default the
    // library would throw on them.
    return std::visit(ToDocument{}, value).dump(kNoIndent, ' ', false, Document::error_handler_t::replace);
}

const Json* Json::Find(std::string_view name) const {
    const Object* members = As<Object>();
    if (members == nullptr) return nullptr;
    // Searches in order, so the first of several equal names is found.
    for (const auto& [key, member] : *members) {
        if (key == name) return &member;
    }
    return nullptr;
}

}  // namespace vorn
