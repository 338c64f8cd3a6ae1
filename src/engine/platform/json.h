#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vorn {

/// A JSON value. An object keeps its members in order, and a whole number stays distinct from a fraction.
struct Json {
    struct Member;
    using List = std::vector<Json>;
    using Object = std::vector<Member>;

    /// Nothing when the text is not JSON, or is nested absurdly deep.
    static std::optional<Json> Parse(std::string_view text);
    /// Compact: no spaces and no line breaks.
    std::string Text() const;

    /// Null when the value is of another kind.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }
    /// The member of an object, or null.
    const Json* Find(std::string_view name) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Object> value;
};

struct Json::Member {
    std::string name;
    Json json;
};

/// What a plain record lists its members to, in the order in which they are written:
///
///     struct Score {
///         void ListJson(JsonMembers& members) { members.Add("name", name).Add("laps", laps); }
///         std::string name;
///         std::optional<std::vector<int>> laps;
///     };
///
/// A member is a bool, a number, a string, another record, or a vector, deque, optional or shared pointer of these.
class JsonMembers {
public:
    template <class T>
    JsonMembers& Add(std::string_view name, T& member) {
        if (source == nullptr) {
            written.push_back({std::string{name}, Write(member)});
        } else if (const Json* json = source->Find(name)) {
            Read(*json, member);
        }
        return *this;
    }

private:
    template <class T>
    friend std::string ToJson(T record);
    template <class T>
    friend std::optional<T> FromJson(std::string_view text);

    template <class T>
    static constexpr bool kIsRecord = requires(T& record, JsonMembers& members) { record.ListJson(members); };
    template <class T>
    static constexpr bool kMayBeAbsent = requires(T& holder) { holder.reset(); };

    explicit JsonMembers(const Json* source) : source(source) {}

    template <class T>
    static Json Write(T& from) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
            return {from};
        } else if constexpr (std::integral<T>) {
            return {static_cast<std::int64_t>(from)};
        } else if constexpr (std::floating_point<T>) {
            return {static_cast<double>(from)};
        } else if constexpr (kIsRecord<T>) {
            JsonMembers members{nullptr};
            from.ListJson(members);
            return {std::move(members.written)};
        } else if constexpr (kMayBeAbsent<T>) {
            return from ? Write(*from) : Json{};
        } else {
            Json::List items;
            for (auto& item : from) items.push_back(Write(item));
            return {std::move(items)};
        }
    }

    /// Answers false, and leaves `to` alone, when the value is of the wrong kind.
    template <class T>
    static bool Read(const Json& json, T& to) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
            return ReadAs<T>(json, to);
        } else if constexpr (std::integral<T>) {
            const auto* whole = json.As<std::int64_t>();
            return whole != nullptr && std::in_range<T>(*whole) && ReadAs<std::int64_t>(json, to);
        } else if constexpr (std::floating_point<T>) {
            return ReadAs<double>(json, to) || ReadAs<std::int64_t>(json, to);
        } else if constexpr (kIsRecord<T>) {
            JsonMembers members{&json};
            to.ListJson(members);
            return json.As<Json::Object>() != nullptr;
        } else if constexpr (kMayBeAbsent<T>) {
            return ReadHeld(json, to);
        } else {
            return ReadItems(json, to);
        }
    }

    template <class Stored, class T>
    static bool ReadAs(const Json& json, T& to) {
        const Stored* stored = json.As<Stored>();
        if (stored != nullptr) to = static_cast<T>(*stored);
        return stored != nullptr;
    }

    template <class Holder>
    static bool ReadHeld(const Json& json, Holder& to) {
        using Held = std::remove_reference_t<decltype(*to)>;
        Held held{};
        if (!Read(json, held)) return false;
        if constexpr (std::same_as<Holder, std::shared_ptr<Held>>) {
            to = std::make_shared<Held>(std::move(held));
        } else {
            to = std::move(held);
        }
        return true;
    }

    template <class Items>
    static bool ReadItems(const Json& json, Items& to) {
        const auto* list = json.As<Json::List>();
        if (list == nullptr) return false;
        to.clear();
        for (const Json& entry : *list) {
            typename Items::value_type item{};
            if (Read(entry, item)) to.push_back(std::move(item));
        }
        return true;
    }

    /// Null while writing.
    const Json* source;
    Json::Object written;
};

/// A record as compact JSON text.
template <class T>
std::string ToJson(T record) {
    return JsonMembers::Write(record).Text();
}

/// The record in a text; nothing unless the text is a JSON object. A member that is absent, null or of the wrong kind
/// keeps its default, and such an entry of a list is left out.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    T record{};
    if (!json || !JsonMembers::Read(*json, record)) return std::nullopt;
    return record;
}

}  // namespace vorn
