/*
 * Keeps named ints, floats and strings in a map and mirrors them in one JSON file. `Open` takes in
 * the file's values, holds them to the registered limits and creates the writer last; without a
 * writer nothing is saved. Setters and deletions alter the map alone and mark it as changed. At
 * the end of the frame the whole map goes to the writer as one text, and a later frame asks
 * whether that failed. `Flush` does both at once and waits, which `Open` and the destructor rely
 * on to keep pending changes.
 */
#include "engine/platform/preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "engine/async/scope_guard.h"
#include "engine/platform/detail/file_writer.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

/// What the file holds, or why it cannot be read.
struct StoredText {
    // After `Missing` and `Read` saving can go on, after `TooLarge` only once the file is moved
    // aside, and after `Unreadable` not at all.
    enum class Kind { Missing, Read, TooLarge, Unreadable };
    Kind kind = Kind::Missing;
    // The content for `Read`, the reason for `Unreadable`, and empty otherwise.
    std::string text;
};

// Reads errno, so it must run before any other call that could change it.
std::string LastError() { return std::error_code{errno, std::generic_category()}.message(); }

StoredText ReadStoredText(const fs::path& file) {
    using enum StoredText::Kind;
    // Not blocking, so that a pipe in the file's place is no hang.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // A file or folder that is not there is an ordinary first start; any other refusal is told as
    // a reason.
    if (descriptor < 0) return errno == ENOENT || errno == ENOTDIR ? StoredText{} : StoredText{Unreadable, LastError()};
    const ScopeExit closing{[descriptor] { close(descriptor); }};
    struct stat status{};
    // The returned reason is built before the guard closes the file, so closing cannot change the
    // errno that it tells.
    if (fstat(descriptor, &status) != 0) return {Unreadable, LastError()};
    if (S_ISDIR(status.st_mode)) return {Unreadable, "it is a folder"};
    if (!S_ISREG(status.st_mode)) return {Unreadable, "it is not a plain file"};
    // Spares reading a file whose stated size is already past the limit; exactly 1 MiB still
    // passes.
    if (std::cmp_greater(status.st_size, Preferences::kLargestFile)) return {TooLarge, {}};

    std::string text;
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t count = read(descriptor, buffer.data(), buffer.size());
        // A signal broke in before any byte was read, so asking again loses nothing.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {Unreadable, LastError()};
        if (count == 0) return {Read, std::move(text)};
        text.append(buffer.data(), static_cast<std::size_t>(count));
        // It may be growing as it is read.
        if (text.size() > Preferences::kLargestFile) return {TooLarge, {}};
    }
}

/// A draft has the file's name and six letters or digits after a dot. A writer that was killed left it behind; one an
/// hour old belongs to no game that is still running.
void RemoveOldDrafts(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".";
    // For prefs.json, the name prefs.json.aB3x9Z is a draft. The name prefs.json.corrupt is not,
    // as seven letters follow the dot, so the sweep spares what `MoveCorruptFileAside` has kept.
    // The length is tested first, which keeps the start of the letters within the name.
    const auto isDraft = [&prefix](const std::string& name) {
        return name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
               std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                           [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; });
    };
    const fs::file_time_type now = fs::file_time_type::clock::now();
    std::error_code error;
    // A bare file name has an empty parent path, which could not be listed.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path{"."};
    // A folder that cannot be listed ends the sweep without a report; `Open` goes on all the same.
    for (fs::directory_iterator entry{folder, error}, end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (!isDraft(entry->path().filename().string()) || !entry->is_regular_file(ignored)) continue;
        const fs::file_time_type written = entry->last_write_time(ignored);
        // An entry whose time cannot be read stays where it is.
        if (!ignored && now - written >= std::chrono::hours{1}) fs::remove(entry->path(), ignored);
    }
}

/// Visits a value to make its stored form.
struct ToStored {
    // Whole numbers are stored in 64 bits and fractions as double. Both widenings are exact, and
    // `Adopt` narrows them back.
    Json operator()(int whole) const { return {std::int64_t{whole}}; }
    Json operator()(float fraction) const { return {double{fraction}}; }
    Json operator()(const std::string& text) const { return {text}; }
};

}  // namespace

Preferences::Preferences(World& world) : log(world.Log()) {
    world.At(Phase::FrameEnd).Add(this, &Preferences::EndFrame);
}

// Saves what was changed since the last frame ended.
Preferences::~Preferences() { Flush(); }

void Preferences::Open(const fs::path& path) {
    // The present values must reach their own file before `file` names the new one.
    Flush();
    // With the writer gone, each early return below leaves the values in memory only.
    writer.reset();
    values.clear();
    changed = false;
    file = path;
    RemoveOldDrafts(file);

    using enum StoredText::Kind;
    const StoredText stored = ReadStoredText(file);
    if (stored.kind == Unreadable) {
        // It may be whole, and readable again once its owner or disk is put right: it is neither moved nor replaced.
        log.Warning(
            "The preferences in {} cannot be read ({}); the game starts with the defaults, and nothing that "
            "changes will be saved until the file can be read",
            file.string(), stored.text);
        return;
    }
    if (stored.kind == TooLarge) {
        if (!MoveCorruptFileAside(fmt::format("are larger than {} KiB", kLargestFile / 1024))) return;
    } else if (stored.kind == Read) {
        const std::optional<Json> json = Json::Parse(stored.text);
        // Valid JSON that is no object, such as a list, counts as corrupt too.
        if (json && json->As<Json::Object>()) {
            Adopt(*json->As<Json::Object>());
        } else if (!MoveCorruptFileAside("are corrupt")) {
            return;
        }
    }
    // Limits outlive a change of file and may be set before it is opened. A value that they alter
    // is marked as changed, and so is saved at the end of the frame.
    for (const auto& [key, range] : allowed) AllowStored(key);
    writer = std::make_unique<detail::FileWriter>(file);
}

void Preferences::Limit(std::string key, float least, float most) {
    // The key has been moved into the map, so the map's own copy is passed on. An earlier rule for
    // the same key is replaced.
    AllowStored(allowed.insert_or_assign(std::move(key), Range{least, most}).first->first);
}

void Preferences::AllowOnly(std::string key, std::vector<int> choices, int fallback) {
    AllowStored(allowed.insert_or_assign(std::move(key), Choices{std::move(choices), fallback}).first->first);
}

void Preferences::Flush() {
    if (!writer) return;
    WriteIfChanged();
    writer->Flush();
    ReportFailure();
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    // The type must match exactly: a stored int 3 is not converted for `GetFloat`, which answers
    // its fallback.
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string{fallback});
}

std::optional<std::string> Preferences::AsText(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return std::visit([](const auto& value) { return fmt::to_string(value); }, found->second);
}

// Only a key that was there counts as a change, and a change noted earlier stays noted.
void Preferences::DeleteKey(std::string_view key) { changed |= values.erase(std::string{key}) > 0; }

void Preferences::DeleteAll() {
    changed |= !values.empty();
    values.clear();
}

void Preferences::Set(std::string_view key, Value value) {
    value = Allow(key, std::move(value));
    const auto known = values.find(key);
    // Equal means of the same type too: 1.0f stored over the int 1 is a change. Storing an equal
    // value causes no write.
    if (known != values.end() && known->second == value) return;
    values.insert_or_assign(std::string{key}, std::move(value));
    changed = true;
}

/// Leaves out what no setter could have stored.
void Preferences::Adopt(const Json::Object& members) {
    for (const auto& [key, json] : members) {
        // The range is tested before the cast, so that 3000000000 is not bent into some other int.
        if (const auto* whole = json.As<std::int64_t>(); whole && std::in_range<int>(*whole)) {
            values[key] = static_cast<int>(*whole);
        } else if (const auto* fraction = json.As<double>();
                   fraction && std::abs(*fraction) <= std::numeric_limits<float>::max()) {
            values[key] = static_cast<float>(*fraction);
        } else if (const auto* text = json.As<std::string>()) {
            values[key] = *text;
        }
    }
}

Preferences::Value Preferences::Allow(std::string_view key, Value value) const {
    const auto found = allowed.find(key);
    if (found == allowed.end()) return value;
    // A range binds floats only and choices bind ints only; a value of another type passes
    // unchanged. Within 0 to 1, 1.5f becomes 1. With the choices 30 and 60 and the fallback 60, 45
    // becomes 60.
    if (const auto* range = std::get_if<Range>(&found->second)) {
        if (auto* fraction = std::get_if<float>(&value)) *fraction = std::clamp(*fraction, range->least, range->most);
    } else if (auto* whole = std::get_if<int>(&value)) {
        const Choices& choices = std::get<Choices>(found->second);
        if (std::ranges::find(choices.values, *whole) == choices.values.end()) *whole = choices.fallback;
    }
    return value;
}

/// The value that the file holds is replaced, so that it is not saved again.
void Preferences::AllowStored(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    Value value = Allow(key, found->second);
    if (value == found->second) return;
    // The old text is taken before the value is overwritten, as the warning names both.
    const std::string held = AsText(key).value();
    found->second = std::move(value);
    changed = true;
    log.Warning("The preference {} holds {}, which it may not; it is read as {}", key, held, AsText(key).value());
}

/// Answers false when the file is still in the way. It is then never written, so that it can be rescued.
bool Preferences::MoveCorruptFileAside(std::string_view what) {
    std::error_code error;
    std::string aside = file.string() + ".corrupt";
    // Files set aside earlier are not overwritten: the names tried are .corrupt, .corrupt2,
    // .corrupt3 and so on.
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.corrupt{}", file.string(), number);
    fs::rename(file, aside, error);
    if (error) {
        log.Warning("The preferences in {} {} and cannot be moved ({}), so none will be saved", file.string(), what,
                    error.message());
    } else {
        log.Warning("The preferences in {} {}; the file is kept as {}", file.string(), what, aside);
    }
    return !error;
}

void Preferences::WriteIfChanged() {
    // Testing the mark also clears it, so one change is written once. Both callers make sure first
    // that there is a writer.
    if (!std::exchange(changed, false)) return;
    Json::Object members;
    for (const auto& [key, value] : values) members.push_back({key, std::visit(ToStored{}, value)});
    writer->Write(Json{std::move(members)}.Text());
    writing = true;
}

void Preferences::ReportFailure() {
    writing = false;
    const std::string failure = writer->Failure();
    // Only the first failure is logged, or a full disk would bring a warning after every write.
    // The test for an empty text comes first, so that a success does not use up that one report.
    if (failure.empty() || std::exchange(failureReported, true)) return;
    log.Warning("The preferences cannot be saved to {}: {}", file.string(), failure);
}

void Preferences::EndFrame() {
    if (!writer) return;
    // The outcome of the last write is asked for before the next one is handed over.
    if (writing && !writer->IsBusy()) ReportFailure();
    WriteIfChanged();
}

}  // namespace vorn
