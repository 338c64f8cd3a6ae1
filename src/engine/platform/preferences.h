#pragma once

#include "engine/platform/json.h"
#include "engine/scene/world.h"

namespace vorn {
namespace detail {

class FileWriter;

}  // namespace detail

/// Named values that outlast the program. Until `Open` they live in memory only. Changes go to the disk after the
/// frame, on another thread, and the file always holds one whole state.
class Preferences final : public System {
public:
    explicit Preferences(World& world);
    ~Preferences() override;

    /// The largest file that is read. A larger one is no file that the game wrote, and is treated as corrupt.
    static constexpr std::uintmax_t kLargestFile = 1 << 20;

    /// Takes the values of the file in place of the present ones, and keeps the file up to date from now on. A corrupt
    /// file is moved aside, reported and read as empty. A file that cannot be read is reported and left as it is: the
    /// values then live in memory only. Drafts of saves that were cut off an hour or more ago are removed.
    void Open(const std::filesystem::path& path);
    /// Lets the key hold only values from `least` to `most`; others read, and are kept, as the nearest of the two.
    void Limit(std::string key, float least, float most);
    /// Lets the key hold only the given values; others read, and are kept, as `fallback`.
    void AllowOnly(std::string key, std::vector<int> choices, int fallback);
    /// Waits until every change is on the disk.
    void Flush();

    bool HasKey(std::string_view key) const { return values.contains(key); }
    /// A value that is missing, or of another type, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// A value of any type as text, for tools.
    std::optional<std::string> AsText(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    using Value = std::variant<int, float, std::string>;
    struct Range {
        float least = 0;
        float most = 0;
    };
    struct Choices {
        std::vector<int> values;
        int fallback = 0;
    };
    using Allowed = std::variant<Range, Choices>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Adopt(const Json::Object& members);
    /// Answers what the value of the key may be stored as, which is the value itself when the key allows it.
    Value Allow(std::string_view key, Value value) const;
    void AllowStored(std::string_view key);
    bool MoveCorruptFileAside(std::string_view what);
    void WriteIfChanged();
    void ReportFailure();
    void EndFrame();

    Logger& log;
    std::map<std::string, Value, std::less<>> values;
    std::map<std::string, Allowed, std::less<>> allowed;
    std::filesystem::path file;
    std::unique_ptr<detail::FileWriter> writer;
    bool changed = false;
    bool writing = false;
    bool failureReported = false;
};

}  // namespace vorn
