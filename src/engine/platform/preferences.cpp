#include "engine/platform/preferences.h"

#include <fstream>
#include <sstream>

#include "engine/platform/detail/file_writer.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

std::optional<Json> ReadJsonFile(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream{file, std::ios::binary}.rdbuf();
    return Json::Parse(text.str());
}

/// Visits a value to make its stored form.
struct ToStored {
    Json operator()(int whole) const { return {std::int64_t{whole}}; }
    Json operator()(float fraction) const { return {double{fraction}}; }
    Json operator()(const std::string& text) const { return {text}; }
};

}  // namespace

Preferences::Preferences(World& world) : log(world.Log()) {
    world.At(Phase::FrameEnd).Add(this, &Preferences::EndFrame);
}

Preferences::~Preferences() { Flush(); }

void Preferences::Open(const fs::path& path) {
    Flush();
    writer.reset();
    values.clear();
    changed = false;
    file = path;

    if (std::error_code error; fs::exists(file, error)) {
        const std::optional<Json> stored = ReadJsonFile(file);
        if (stored && stored->As<Json::Object>()) {
            Adopt(*stored->As<Json::Object>());
        } else if (!MoveCorruptFileAside()) {
            return;
        }
    }
    writer = std::make_unique<detail::FileWriter>(file);
}

void Preferences::Flush() {
    if (!writer) return;
    WriteIfChanged();
    writer->Flush();
    ReportFailure();
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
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

void Preferences::DeleteKey(std::string_view key) { changed |= values.erase(std::string{key}) > 0; }

void Preferences::DeleteAll() {
    changed |= !values.empty();
    values.clear();
}

void Preferences::Set(std::string_view key, Value value) {
    const auto known = values.find(key);
    if (known != values.end() && known->second == value) return;
    values.insert_or_assign(std::string{key}, std::move(value));
    changed = true;
}

/// Leaves out what no setter could have stored.
void Preferences::Adopt(const Json::Object& members) {
    for (const auto& [key, json] : members) {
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

/// Answers false when the file is still in the way. It is then never written, so that it can be rescued.
bool Preferences::MoveCorruptFileAside() {
    std::error_code error;
    std::string aside = file.string() + ".corrupt";
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.corrupt{}", file.string(), number);
    fs::rename(file, aside, error);
    if (error) {
        log.Warning("The preferences in {} are corrupt and cannot be moved ({}), so none will be saved", file.string(),
                    error.message());
    } else {
        log.Warning("The preferences in {} are corrupt; the file is kept as {}", file.string(), aside);
    }
    return !error;
}

void Preferences::WriteIfChanged() {
    if (!std::exchange(changed, false)) return;
    Json::Object members;
    for (const auto& [key, value] : values) members.push_back({key, std::visit(ToStored{}, value)});
    writer->Write(Json{std::move(members)}.Text());
    writing = true;
}

void Preferences::ReportFailure() {
    writing = false;
    const std::string failure = writer->Failure();
    if (failure.empty() || std::exchange(failureReported, true)) return;
    log.Warning("The preferences cannot be saved to {}: {}", file.string(), failure);
}

void Preferences::EndFrame() {
    if (!writer) return;
    if (writing && !writer->IsBusy()) ReportFailure();
    WriteIfChanged();
}

}  // namespace vorn
