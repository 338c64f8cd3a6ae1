#include "media/generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "media/picture.h"
#include "media/sound.h"
#include "media/video.h"

namespace vorn::media {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLedgerName = ".ledger";

/// The files of one recipe, relative to the output folder.
using Files = std::vector<std::string>;
/// Makes the files of a recipe; `stem` is their path without number or extension.
using Maker = Files (*)(const Value& recipe, Seed seed, const fs::path& output, const std::string& stem);

/// A file as it was made. A copy that was since cut short, damaged or replaced has another size or digest.
struct MadeFile {
    std::string name;
    std::uintmax_t size = 0;
    std::uint64_t digest = 0;

    bool operator==(const MadeFile&) const = default;
};

/// What was made for a recipe, and a hash of all that went into it.
struct Product {
    std::uint64_t fingerprint = 0;
    std::vector<MadeFile> files;
};

/// The products in the output folder, by stem.
using Ledger = std::map<std::string, Product>;

struct Job {
    fs::path source;
    std::string stem;
    Value recipe;
    Maker make;
    Product product;
    bool stale = true;
    std::string fault;
};

Files MakeTexture(const Value& recipe, Seed seed, const fs::path& output, const std::string& stem) {
    const std::string file = stem + ".png";
    WritePng(PaintTexture(recipe, seed), output / file);
    return {file};
}

Files MakeSound(const Value& recipe, Seed seed, const fs::path& output, const std::string& stem) {
    const std::vector<Recording> recordings = Synthesise(recipe, seed);
    Files files;
    for (const Recording& recording : recordings) {
        files.push_back(recordings.size() == 1 ? stem + ".wav" : fmt::format("{}_{}.wav", stem, files.size() + 1));
        WriteWav(recording, output / files.back());
    }
    return files;
}

Files MakeVideo(const Value& recipe, Seed seed, const fs::path& output, const std::string& stem) {
    const std::string file = stem + ".ogv";
    WriteVideo(recipe, seed, output / file);
    return {file};
}

/// Does `work(0)` to `work(count - 1)` on all cores.
template <class Work>
void OnAllCores(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned worker = 0; worker < std::max(1U, std::thread::hardware_concurrency()); ++worker) {
        workers.emplace_back([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

/// Reads a whole file, eight bytes at a step, since every build reads every file. None when it cannot be read.
std::optional<MadeFile> Examine(const fs::path& output, const std::string& name) {
    std::ifstream in(output / name, std::ios::binary);
    MadeFile made{name, 0, 0xCBF29CE484222325ULL};
    std::array<char, std::size_t{1} << 16> buffer{};
    while (in) {
        in.read(buffer.data(), buffer.size());
        const auto count = static_cast<std::size_t>(in.gcount());
        made.size += count;
        for (std::size_t at = 0; at < count; at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, buffer.data() + at, std::min(sizeof word, count - at));
            made.digest = (made.digest ^ word) * 0x9E3779B97F4A7C15ULL;
            made.digest ^= made.digest >> 29;
        }
    }
    return in.bad() || !in.eof() ? std::nullopt : std::optional{made};
}

/// Whether each file is still as it was made, which costs a stat for one that has another size.
bool IsIntact(const Product& product, const fs::path& output) {
    return std::ranges::all_of(product.files, [&](const MadeFile& made) {
        std::error_code error;
        return fs::file_size(output / made.name, error) == made.size && !error && Examine(output, made.name) == made;
    });
}

/// Runs `step`, and answers its failure as a line of the report; empty when it went well.
template <class Step>
std::string FaultOf(const fs::path& source, int line, const Step& step) {
    try {
        step();
        return {};
    } catch (const RecipeError& error) {
        return fmt::format("{}:{}: {}", source.string(), error.Line(), error.what());
    } catch (const YAML::Exception& error) {
        return fmt::format("{}:{}: {}", source.string(), error.mark.line + 1, error.msg);
    } catch (const std::exception& error) {
        return fmt::format("{}:{}: {}", source.string(), line, error.what());
    }
}

/// Plain names only, which also keeps every file inside the output folder.
std::string ReadName(const Value& key) {
    const std::string name = key.Text();
    const bool plain = name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_/") == std::string::npos;
    if (!plain || ("/" + name + "/").find("//") != std::string::npos) {
        key.Fail("expected a name of small letters, digits and '_', with '/' between folders");
    }
    return name;
}

Job ReadJob(const fs::path& source, const std::string& stem, const Value& recipe, Maker make,
            std::string_view version) {
    const std::uint64_t fingerprint = HashOf(std::string(version) + recipe.Canonical());
    return {source, stem, recipe, make, {fingerprint, {}}, true, {}};
}

void ReadRecipeFile(const fs::path& source, std::string_view version, std::vector<Job>& jobs) {
    const Value root(YAML::LoadFile(source.string()));
    if (root.IsEmpty()) return;
    for (const auto& [section, recipes] : root.Entries()) {
        const auto make = section.Choice<Maker>({{"textures", MakeTexture},
                                                 {"sounds", MakeSound},
                                                 {"music", MakeSound},
                                                 {"video", MakeVideo},
                                                 {"shared", nullptr}});
        if (make == nullptr) continue;
        for (const auto& [name, recipe] : recipes.Entries()) {
            const std::string stem = section.Text() + "/" + ReadName(name);
            const auto twin = std::ranges::find(jobs, stem, &Job::stem);
            if (twin != jobs.end()) name.Fail(fmt::format("'{}' is already in {}", stem, twin->source.string()));
            jobs.push_back(ReadJob(source, stem, recipe, make, version));
        }
    }
}

std::vector<Job> ReadJobs(const fs::path& recipes, std::string_view version, Report& report) {
    std::set<fs::path> sources;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(recipes)) {
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") sources.insert(entry.path());
    }
    std::vector<Job> jobs;
    for (const fs::path& source : sources) {
        const std::string fault = FaultOf(source, 1, [&] { ReadRecipeFile(source, version, jobs); });
        if (!fault.empty()) report.faults.push_back(fault);
    }
    return jobs;
}

Ledger ReadLedger(const fs::path& output) {
    Ledger ledger;
    std::ifstream in(output / kLedgerName);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string stem;
        Product product;
        words >> stem >> product.fingerprint;
        for (MadeFile made; words >> made.name >> made.size >> made.digest;) product.files.push_back(made);
        if (!product.files.empty()) ledger[stem] = product;
    }
    return ledger;
}

void WriteLedger(const Ledger& ledger, const fs::path& output) {
    std::ofstream out(output / kLedgerName);
    for (const auto& [stem, product] : ledger) {
        out << stem << ' ' << product.fingerprint;
        for (const MadeFile& made : product.files) out << fmt::format(" {} {} {}", made.name, made.size, made.digest);
        out << '\n';
    }
    if (!out.flush()) throw std::runtime_error("cannot write to " + output.string());
}

/// Answers the part of the ledger that still holds, and removes the files of the rest: those of a recipe that is gone
/// or changed, and those of a recipe any of whose files is no longer as it was made.
Ledger KeepCurrent(const Ledger& ledger, std::vector<Job>& jobs, const fs::path& output) {
    std::vector<std::pair<const Ledger::value_type*, Job*>> entries;
    for (const auto& entry : ledger) {
        const auto job = std::ranges::find(jobs, entry.first, &Job::stem);
        const bool unchanged = job != jobs.end() && job->product.fingerprint == entry.second.fingerprint;
        entries.emplace_back(&entry, unchanged ? &*job : nullptr);
    }
    std::vector<char> intact(entries.size());
    OnAllCores(entries.size(), [&](std::size_t index) {
        intact[index] = entries[index].second && IsIntact(entries[index].first->second, output) ? 1 : 0;
    });

    Ledger current;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& [stem, product] = *entries[index].first;
        if (intact[index] != 0) {
            entries[index].second->stale = false;
            current[stem] = product;
        } else {
            for (const MadeFile& made : product.files) fs::remove(output / made.name);
        }
    }
    return current;
}

void Run(Job& job, const fs::path& output) {
    job.fault = FaultOf(job.source, job.recipe.Line(), [&] {
        fs::create_directories((output / job.stem).parent_path());
        job.product.files.clear();
        for (const std::string& file : job.make(job.recipe, static_cast<Seed>(HashOf(job.stem)), output, job.stem)) {
            const std::optional<MadeFile> made = Examine(output, file);
            if (!made) throw std::runtime_error(fmt::format("cannot read {} back", file));
            job.product.files.push_back(*made);
        }
    });
}

void RunStale(std::vector<Job>& jobs, const fs::path& output) {
    std::vector<Job*> queue;
    for (Job& job : jobs) {
        if (job.stale) queue.push_back(&job);
    }
    // Videos take longest, so they must not be left for last.
    std::ranges::partition(queue, [](const Job* job) { return job->make == MakeVideo; });
    OnAllCores(queue.size(), [&](std::size_t index) { Run(*queue[index], output); });
}

void ReportClashes(const Ledger& ledger, Report& report) {
    std::set<std::string> files;
    for (const auto& [stem, product] : ledger) {
        for (const MadeFile& made : product.files) {
            if (!files.insert(made.name).second) report.faults.push_back(fmt::format("two recipes make {}", made.name));
        }
    }
}

}  // namespace

Report Generate(const fs::path& recipes, const fs::path& output, std::string_view version) {
    Report report;
    std::vector<Job> jobs = ReadJobs(recipes, version, report);
    // With a file unread, its recipes would look deleted and lose their products.
    if (!report.faults.empty()) return report;

    fs::create_directories(output);
    Ledger ledger = KeepCurrent(ReadLedger(output), jobs, output);
    // Written now as well, so that a run that is killed leaves no half-made file listed as good.
    WriteLedger(ledger, output);
    RunStale(jobs, output);
    for (const Job& job : jobs) {
        if (!job.stale) {
            ++report.upToDate;
        } else if (job.fault.empty()) {
            ++report.made;
            ledger[job.stem] = job.product;
        } else {
            report.faults.push_back(fmt::format("{} (in {})", job.fault, job.stem));
        }
    }
    WriteLedger(ledger, output);
    ReportClashes(ledger, report);
    return report;
}

}  // namespace vorn::media
