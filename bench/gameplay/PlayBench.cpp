// What one headless frame of play costs (target: at most 0.2 ms, so at least 5,000 frames per
// second). PlayFrame steps level 1 in process with the ball rolling about, so the time is
// the game logic, the scheduler and the physics step of a frame. SolutionRun runs the game binary
// on level 1's solution, start-up and menus included, and reports its frames per second.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "app/GameTypes.h"
#include "framework/BaseActivity.h"
#include "gameplay/ball/UIJoystick.h"
#include "gameplay/clock/GameTimeView.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"

namespace {

void PlayFrame(benchmark::State& state) {
  engine::Runtime runtime(
      engine::RuntimeOptions{.headless = true, .contentDir = ROLLAWAY_BENCH_CONTENT});
  RegisterGameTypes();
  BaseActivity::_Instantiate(runtime.GetResources().LoadTemplate("Prefabs/Checkpoint/Level1"),
                             nullptr);
  runtime.StepFrames(2);
  GameTimeView::kaiShiYouXi = true;
  // The stick sweeps from side to side, so the ball keeps rolling across the start of the road,
  // bumping the rails, and never leaves it.
  int frame = 0;
  for (auto _ : state) {
    UIJoystick::position = {0.5f * std::sin(float(frame) / 20.0f), 0.0f};
    runtime.StepFrames(1);
    ++frame;
  }
  if (!GameTimeView::kaiShiYouXi) state.SkipWithError("the ball left the road");
  state.counters["frames_per_second"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PlayFrame)->Unit(benchmark::kMicrosecond);

/// Frames the solution script runs: the sum of its waits.
int ScriptFrames(const std::filesystem::path& script) {
  std::ifstream in(script);
  static const std::regex kWait(R"(^wait (\d+))");
  int frames = 0;
  std::smatch match;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, match, kWait)) frames += std::stoi(match[1]);
  return frames;
}

void SolutionRun(benchmark::State& state) {
  const std::filesystem::path user = std::filesystem::temp_directory_path() / "rollaway-bench";
  const std::string command = std::string("ROLLAWAY_NTP_HOST=127.0.0.1 ROLLAWAY_NTP_PORT=9 ") +
                              ROLLAWAY_BENCH_GAME + " --headless --content " +
                              ROLLAWAY_BENCH_CONTENT + " --user-data " + user.string() +
                              " --script " + ROLLAWAY_BENCH_SOLUTION + " > /dev/null 2>&1";
  const int frames = ScriptFrames(ROLLAWAY_BENCH_SOLUTION);
  for (auto _ : state) {
    std::filesystem::remove_all(user);
    if (std::system(command.c_str()) != 0) state.SkipWithError("the solution run failed");
  }
  std::filesystem::remove_all(user);
  state.counters["frames_per_second"] =
      benchmark::Counter(double(frames) * double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["frames"] = frames;
}
BENCHMARK(SolutionRun)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
