// The cost of saving a busy frame: the store's one commit of 100 writes, side by side with what
// common mobile preference stores do, rewriting the whole key-value file on every write.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/store/PreferenceStore.h"
#include "tests/platform/store/FrameScenario.h"

namespace {

constexpr int kSavedKeys = 500;
constexpr int kWritesPerFrame = 100;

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

std::unique_ptr<platform::PreferenceStore> openSeeded(const ScratchDir& dir) {
    auto store = platform::PreferenceStore::open(dir.path / "save.db").store;
    if (!store) return nullptr;
    for (int i = 0; i < kSavedKeys; ++i) store->setInt("vpkho" + std::to_string(i), i);
    store->commit();
    return store;
}

void BM_StoreFrameOf100WritesCommitted(benchmark::State& state) {
    ScratchDir dir;
    auto store = openSeeded(dir);
    if (!store) {
        state.SkipWithError("cannot open the save");
        return;
    }
    const storetest::FrameScenario frame(kWritesPerFrame);
    int number = 0;
    for (auto _ : state) {
        frame.write(*store, ++number);
        if (!store->commit()) state.SkipWithError(store->lastError().c_str());
    }
    state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
}
BENCHMARK(BM_StoreFrameOf100WritesCommitted)->Unit(benchmark::kMillisecond);

void BM_StoreReads(benchmark::State& state) {
    ScratchDir dir;
    auto store = openSeeded(dir);
    if (!store) {
        state.SkipWithError("cannot open the save");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < kSavedKeys; ++i) keys.push_back("vpkho" + std::to_string(i));
    for (auto _ : state) {
        for (const std::string& key : keys) benchmark::DoNotOptimize(store->getInt(key));
    }
    state.SetItemsProcessed(state.iterations() * kSavedKeys);
}
BENCHMARK(BM_StoreReads);

// Argument 1: fsync each file before the rename, as a synchronous commit of such stores does.
void BM_WholeFileRewritePerWrite(benchmark::State& state) {
    ScratchDir dir;
    const bool sync = state.range(0) != 0;
    const auto file = dir.path / "prefs.json";
    const auto temp = dir.path / "prefs.json.tmp";
    nlohmann::json map = nlohmann::json::object();
    for (int i = 0; i < kSavedKeys; ++i) map["vpkho" + std::to_string(i)] = i;
    std::vector<std::string> keys;
    for (int i = 0; i < kWritesPerFrame; ++i) keys.push_back("counter" + std::to_string(i));
    int number = 0;
    for (auto _ : state) {
        ++number;
        for (const std::string& key : keys) {
            map[key] = number;
            const std::string text = map.dump();
            const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
                state.SkipWithError("cannot write the file");
            }
            if (sync) ::fsync(fd);
            ::close(fd);
            std::filesystem::rename(temp, file);
        }
    }
    state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
}
BENCHMARK(BM_WholeFileRewritePerWrite)->ArgName("fsync")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
