// The cost of saving a busy frame of 100 writes: the store's one commit a frame, side by side with
// one rewrite of the whole key-value file a frame (write a new file, rename it over the old), as
// common mobile preference stores do, each at the same durability: surviving a killed process,
// then also a power cut with the syncs on the store's timer, then a sync in every frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/store/FileSync.h"
#include "platform/store/LogSyncer.h"
#include "platform/store/PreferenceStore.h"
#include "tests/platform/store/FrameScenario.h"

namespace {

constexpr int kSavedKeys = 500;
constexpr int kWritesPerFrame = 100;
constexpr double kSeconds = 6.0;  // several of the timer's syncs in each run

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "farm-store-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Each frame's time, for the 99th percentile and the worst frame beside the mean.
class FrameTimes {
public:
    void start() { begun_ = std::chrono::steady_clock::now(); }
    void stop() { add(std::chrono::steady_clock::now() - begun_); }
    void add(std::chrono::steady_clock::duration frame) { times_.push_back(frame); }
    void report(benchmark::State& state) {
        if (times_.empty()) return;
        std::sort(times_.begin(), times_.end());
        const auto ms = [](std::chrono::steady_clock::duration d) {
            return std::chrono::duration<double, std::milli>(d).count();
        };
        state.counters["p99_ms"] = ms(times_[times_.size() * 99 / 100]);
        state.counters["worst_ms"] = ms(times_.back());
    }

private:
    std::chrono::steady_clock::time_point begun_;
    std::vector<std::chrono::steady_clock::duration> times_;
};

// Argument: the log's sync thread at work (1), or idle on a clock that never moves (0).
void BM_StoreFrameCommitted(benchmark::State& state) {
    ScratchDir dir;
    platform::LogSyncer::Clock clock;
    if (state.range(0) == 0) clock = [] { return std::int64_t{0}; };
    auto store = platform::PreferenceStore::open(dir.path / "save.db", {}, clock).store;
    if (!store) {
        state.SkipWithError("cannot open the save");
        return;
    }
    for (int i = 0; i < kSavedKeys; ++i) store->setInt("vpkho" + std::to_string(i), i);
    store->commit();
    const storetest::FrameScenario frame(kWritesPerFrame);
    // Commits that folded a log grown past its bound wait for the disk; they are counted apart.
    FrameTimes times;
    std::chrono::steady_clock::duration worstFold{};
    int folds = 0;
    int number = 0;
    for (auto _ : state) {
        const int logPages = store->walPages();
        const auto begun = std::chrono::steady_clock::now();
        frame.write(*store, ++number);
        if (!store->commit()) state.SkipWithError(store->lastError().c_str());
        const auto took = std::chrono::steady_clock::now() - begun;
        if (store->walPages() < logPages) {
            ++folds;
            worstFold = std::max(worstFold, took);
        } else {
            times.add(took);
        }
    }
    times.report(state);
    state.counters["log_folds"] = folds;
    state.counters["worst_fold_ms"] = std::chrono::duration<double, std::milli>(worstFold).count();
    state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
}
BENCHMARK(BM_StoreFrameCommitted)
    ->ArgName("sync")
    ->Arg(1)
    ->Arg(0)
    ->MinTime(kSeconds)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_StoreReads(benchmark::State& state) {
    ScratchDir dir;
    auto store = platform::PreferenceStore::open(dir.path / "save.db").store;
    if (!store) {
        state.SkipWithError("cannot open the save");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < kSavedKeys; ++i) keys.push_back("vpkho" + std::to_string(i));
    for (const std::string& key : keys) store->setInt(key, 1);
    store->commit();
    for (auto _ : state) {
        for (const std::string& key : keys) benchmark::DoNotOptimize(store->getInt(key));
    }
    state.SetItemsProcessed(state.iterations() * kSavedKeys);
}
BENCHMARK(BM_StoreReads);

enum class FileSyncPolicy { None, OnTheStoresTimer, EveryFrame };

// Argument: the FileSyncPolicy. The store's timer is the store's own LogSyncer, here syncing the
// file and its folder.
void BM_WholeFileRewritePerFrame(benchmark::State& state) {
    ScratchDir dir;
    const auto policy = static_cast<FileSyncPolicy>(state.range(0));
    const auto file = dir.path / "prefs.json";
    const auto temp = dir.path / "prefs.json.tmp";
    nlohmann::json map = nlohmann::json::object();
    for (int i = 0; i < kSavedKeys; ++i) map["vpkho" + std::to_string(i)] = i;
    std::vector<std::string> keys;
    for (int i = 0; i < kWritesPerFrame; ++i) keys.push_back("counter" + std::to_string(i));
    std::unique_ptr<platform::LogSyncer> timer;
    if (policy == FileSyncPolicy::OnTheStoresTimer) {
        timer = std::make_unique<platform::LogSyncer>(
            [&] { return platform::syncFile(file) && platform::syncFolder(dir.path); }, nullptr);
    }
    FrameTimes times;
    int number = 0;
    for (auto _ : state) {
        times.start();
        ++number;
        for (const std::string& key : keys) map[key] = number;
        const std::string text = map.dump();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            state.SkipWithError("cannot write the file");
        if (policy == FileSyncPolicy::EveryFrame) ::fsync(fd);
        ::close(fd);
        std::filesystem::rename(temp, file);
        if (policy == FileSyncPolicy::EveryFrame) platform::syncFolder(dir.path);
        if (timer) timer->noteCommit();
        times.stop();
    }
    times.report(state);
    state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
}
BENCHMARK(BM_WholeFileRewritePerFrame)
    ->ArgName("sync")
    ->Arg(static_cast<int>(FileSyncPolicy::None))
    ->Arg(static_cast<int>(FileSyncPolicy::OnTheStoresTimer))
    ->Arg(static_cast<int>(FileSyncPolicy::EveryFrame))
    ->MinTime(kSeconds)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
