#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vorn::detail {

/// Replaces one file's content on a thread of its own, so that the caller never waits for the disk. Whenever the
/// program is killed, the file holds one whole text. Of texts that come faster than the disk, only the last is written.
class FileWriter {
public:
    explicit FileWriter(std::filesystem::path file);
    /// Finishes what is pending.
    ~FileWriter();

    void Write(std::string text);
    /// Waits until nothing is pending.
    void Flush();
    bool IsBusy() const;
    /// Why the latest write failed; empty when it did not.
    std::string Failure() const;

private:
    void Run();

    std::filesystem::path file;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> pending;
    std::string failure;
    bool busy = false;
    bool ending = false;
    std::thread thread;
};

}  // namespace vorn::detail
