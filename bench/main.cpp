// The budgets of speed and memory, measured on the shipped level. `scripts/bench` runs each benchmark in a process of
// its own and compares its counters with the budgets.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "engine/async/task.h"
#include "engine/render/graphics.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "playtest/pilot.h"
#include "playtest/random_player.h"
#include "scenes.h"

namespace {

std::atomic<long> allocations = 0;

}  // namespace

// Counts every allocation of the program, on every thread.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc{};
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace vorn::bench {
namespace {

using Clock = std::chrono::steady_clock;
using playtest::GameProbe;

constexpr int kChaseFrames = 3000;
constexpr double kSettlingSeconds = 10;
constexpr int kRuns = 50;
constexpr int kEarlyRun = 5;
constexpr double kRandomSecondsForPeakMemory = 900;

AppOptions Windowless() { return {.seed = 1, .windowless = true, .logsToConsole = false}; }

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

/// The time that this thread has spent on the processor, which other programs on a busy machine do not lengthen.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double Percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(values.size())))];
}

/// In megabytes: the resident memory now, and the most that it has been.
double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream{"/proc/self/statm"} >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// Seconds since this process began.
double SecondsSinceStart() {
    std::ifstream stat{"/proc/self/stat"};
    std::string field;
    // The command's name is in parentheses and may hold spaces; the start time is the 22nd field.
    std::getline(stat, field, ')');
    for (int number = 3; number <= 22; ++number) stat >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
           std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void ChaseFrame(benchmark::State& state, Crowd crowd) {
    GameProbe game{Windowless()};
    PlayScript(game, "start");
    Multiply(game, crowd);
    Chase chase{game};
    for (const double end = game.Now() + kSettlingSeconds; game.Now() < end;) {
        chase.Frame();
        game.Frame();
    }
    std::vector<double> times;
    std::vector<double> allocated;
    double chasers = 0;
    for (auto _ : state) {
        chase.Frame();
        const long allocatedBefore = allocations.load();
        const double start = ThreadMilliseconds();
        game.Frame();
        times.push_back(ThreadMilliseconds() - start);
        allocated.push_back(static_cast<double>(allocations.load() - allocatedBefore));
        chasers += chase.Chasers();
    }
    state.counters["median_ms"] = Percentile(times, 0.5);
    state.counters["p99_ms"] = Percentile(times, 0.99);
    state.counters["median_allocations"] = Percentile(allocated, 0.5);
    state.counters["frames_that_allocate"] =
        static_cast<double>(std::ranges::count_if(allocated, [](double count) { return count > 0; }));
    state.counters["chasers"] = chasers / static_cast<double>(times.size());
    state.counters["enemies"] = static_cast<double>(game.GetWorld().GetScene().FindAll<IAI>().size());
}

/// Every room from its first waypoint, in four directions, as the lowest quality draws it.
void DrawnFrame(benchmark::State& state) {
    GameProbe game{Windowless()};
    PlayScript(game, "start");
    Graphics& graphics = game.GetWorld().Get<Graphics>();
    playtest::Controls controls{game};
    double worstMedian = 0;
    int mostDrawCalls = 0;
    std::string worstRoom;
    for (auto _ : state) {
        for (const auto& [room, place] : Rooms(game)) {
            game.Player().PlayerTransform()->SetPosition(place);
            game.Wait(0.5);
            std::vector<double> times;
            for (int view = 0; view < 4; ++view) {
                controls.Turn({90, 0});
                game.Wait(0.1);
                graphics.SetQualityLevel(0);
                mostDrawCalls = std::max(mostDrawCalls, game.App().DrawFrame().drawCalls);
                for (int repeat = 0; repeat < 3; ++repeat) {
                    const Clock::time_point start = Clock::now();
                    // A picture that has been read back is finished, which a frame on the screen must be too.
                    benchmark::DoNotOptimize(graphics.Capture());
                    times.push_back(Milliseconds(Clock::now() - start));
                }
            }
            const double median = Percentile(times, 0.5);
            if (median > worstMedian) std::tie(worstMedian, worstRoom) = std::tie(median, room);
        }
    }
    state.counters["worst_room_ms"] = worstMedian;
    state.counters["draw_calls"] = mostDrawCalls;
    state.SetLabel(worstRoom);
}

/// From the start of the process to the first frame on the screen, and then the load of the level.
void Start(benchmark::State& state) {
    for (auto _ : state) {
        AppOptions options = Windowless();
        GameProbe game{options};
        game.Frame();
        benchmark::DoNotOptimize(game.App().DrawFrame());
        state.counters["start_s"] = SecondsSinceStart();

        std::optional<double> loadSeconds;
        Clock::time_point frameStart = Clock::now();
        const Connection timing = game.OnFrame.Connect(nullptr, [&] {
            if (!loadSeconds && game.GetWorld().GetScene().Name() == "level") {
                loadSeconds = Milliseconds(Clock::now() - frameStart) / 1000;
            }
            frameStart = Clock::now();
        });
        PlayScript(game, "start");
        state.counters["level_load_s"] = loadSeconds.value_or(0);
    }
}

void PeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        GameProbe game{Windowless()};
        playtest::RandomPlayer{game, 1}.Play(kRandomSecondsForPeakMemory);
    }
    state.counters["peak_mb"] = PeakMegabytes();
}

/// Whatever one run leaves behind, fifty leave fifty times over.
void Runs(benchmark::State& state) {
    for (auto _ : state) {
        GameProbe game{Windowless()};
        for (int run = 1; run <= kRuns; ++run) {
            PlayScript(game, "run");
            if (run == kEarlyRun || run == kRuns) {
                const std::string when = run == kEarlyRun ? "early" : "late";
                state.counters[when + "_mb"] = ResidentMegabytes();
                state.counters[when + "_flows"] = LiveFlowCount();
            }
        }
    }
}

/// Registers a measurement. One that throws is skipped, with the error's text, which is also printed.
template <class... Arguments>
benchmark::internal::Benchmark* Register(const char* name, void (*measure)(benchmark::State&, Arguments...),
                                         Arguments... arguments) {
    return benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
        try {
            measure(state, arguments...);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            fmt::print(stderr, "{}\n", error.what());
        }
    });
}

}  // namespace
}  // namespace vorn::bench

int main(int count, char** arguments) {
    using namespace vorn::bench;
    const auto once = [](benchmark::internal::Benchmark* benchmark) {
        benchmark->Iterations(1)->Unit(benchmark::kSecond);
    };
    Register("ChaseFrame", ChaseFrame, Crowd{})->Iterations(kChaseFrames);
    Register("ChaseFrameTenfoldProps", ChaseFrame, Crowd{.propsAndDoors = 10})->Iterations(kChaseFrames);
    Register("ChaseFrameFourfoldEnemies", ChaseFrame, Crowd{.enemies = 4})->Iterations(kChaseFrames);
    once(Register("DrawnFrame", DrawnFrame));
    once(Register("Start", Start));
    once(Register("PeakMemory", PeakMemory));
    once(Register("Runs", Runs));
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
