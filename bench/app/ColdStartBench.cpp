// Whole-process cold starts of the headless program: a fresh data folder each time, from exec to
// the end of the first frame of the play scene, and through the loading scene and the menu.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string kFarm = std::string(FARM_BINARY_DIR) + "/app/farm";
const std::filesystem::path kWork = std::filesystem::path(FARM_BINARY_DIR) / "bench/app/work";

std::string writeScript(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(kWork);
    const std::string file = (kWork / name).string();
    std::ofstream(file) << text;
    return file;
}

int runFarm(std::vector<std::string> args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(kFarm.c_str()));
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, kFarm.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void coldStart(benchmark::State& state, const std::string& scene, const std::string& script) {
    const std::string data = (kWork / "data").string();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        const int code = runFarm({"--headless", "--data-dir", data, "--scene", scene, "--script", script});
        if (code != 0) state.SkipWithError("farm did not exit with 0");
    }
}

void BM_ColdStartToFirstPlayFrame(benchmark::State& state) {
    coldStart(state, "GamePlay", writeScript("first-frame.txt", "expect-scene GamePlay\nframes 1\n"));
}
BENCHMARK(BM_ColdStartToFirstPlayFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// 3.1 s of game time on the virtual clock: the loading bar, the menu, the play button.
void BM_ColdStartThroughTheMenu(benchmark::State& state) {
    coldStart(state, "Loading",
              writeScript("through-menu.txt",
                          "wait 2.6\ntap button:btnPlayClick\nwait 0.5\nexpect-scene GamePlay\nframes 1\n"));
}
BENCHMARK(BM_ColdStartThroughTheMenu)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
