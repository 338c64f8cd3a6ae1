/*
 * Writes texts to one file from a background thread. Write puts a text into a single slot, Run
 * takes it out and replaces the file with the mutex released, and Flush waits until that is done.
 * The mutex guards the slot, the flags and the failure text, and one condition variable wakes both
 * the thread and those who wait for it.
 */
#include "engine/platform/detail/file_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace vorn::detail {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteToDisk(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        // A call interrupted by a signal is made again, and one that wrote only a part goes on
        // with the rest.
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    // The draft has to be on the disk before it takes the file's name, or a power cut could leave
    // that name on an incomplete text.
    return fsync(descriptor) == 0 ? std::error_code{} : LastError();
}

std::error_code ReplaceFile(const fs::path& file, std::string_view text) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error) return error;

    // A name of its own, so that two running games cannot write into one draft.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return LastError();
    error = WriteToDisk(descriptor, text);
    if (close(descriptor) != 0 && !error) error = LastError();
    // The draft lies in the same folder, so the rename swaps old for new in one step.
    if (!error) fs::rename(draft, file, error);
    if (error) unlink(draft.c_str());
    return error;
}

}  // namespace

// The thread is the last member, so all that Run uses exists before it starts.
FileWriter::FileWriter(fs::path file) : file(std::move(file)), thread([this] { Run(); }) {}

FileWriter::~FileWriter() {
    {
        const std::scoped_lock lock{mutex};
        ending = true;
    }
    changed.notify_all();
    thread.join();
}

void FileWriter::Write(std::string text) {
    const std::scoped_lock lock{mutex};
    pending = std::move(text);
    busy = true;
    changed.notify_all();
}

void FileWriter::Flush() {
    std::unique_lock lock{mutex};
    changed.wait(lock, [this] { return !busy; });
}

bool FileWriter::IsBusy() const {
    const std::scoped_lock lock{mutex};
    return busy;
}

std::string FileWriter::Failure() const {
    const std::scoped_lock lock{mutex};
    return failure;
}

void FileWriter::Run() {
    std::unique_lock lock{mutex};
    while (true) {
        changed.wait(lock, [this] { return pending || ending; });
        // Looks at the slot, not at the ending flag, so a text left at destruction is still
        // written.
        if (!pending) return;
        const std::string text = *std::exchange(pending, std::nullopt);
        lock.unlock();
        const std::error_code error = ReplaceFile(file, text);
        lock.lock();
        failure = error ? error.message() : "";
        // A text that came in during the write keeps this set, so Flush waits for that one too.
        busy = pending.has_value();
        changed.notify_all();
    }
}

}  // namespace vorn::detail
