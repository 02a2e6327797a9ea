// Costs of the framework's per-frame and per-event paths, and of composing a copied template.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/Administration_Update.h"
#include "framework/BaseActivity.h"
#include "framework/BaseListen.h"
#include "framework/FrameworkTypes.h"
#include "framework/PublishSubscribeSystem.h"
#include "framework/ViewRegistry.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"

namespace {

/// A headless runtime with the framework registered and a fresh framework state.
class BenchRuntime {
 public:
  // Types are registered and the old state cleared before the runtime exists, so the runtime
  // starts on a prepared framework. The benchmark library may call a benchmark function several
  // times while it settles the iteration count, and each call goes through this again.
  BenchRuntime() {
    // Keeps log output to stderr out of the measured times.
    engine::Log::SetEchoToStderr(false);
    engine::RegisterEngineComponents();
    RegisterFrameworkTypes();
    ResetFrameworkStateForTests();
    runtime_ = std::make_unique<engine::Runtime>(
        engine::RuntimeOptions{.headless = true,
                               .contentDir = std::filesystem::temp_directory_path(),
                               .userDataDir = std::filesystem::temp_directory_path()});
  }
  // The bus and the scheduler are reached through Instance() and outlive a benchmark, while the
  // callbacks given to them capture that benchmark's locals by reference. The reset comes first,
  // while the runtime still exists.
  ~BenchRuntime() {
    ResetFrameworkStateForTests();
    runtime_.reset();
  }
  engine::Runtime& Runtime() { return *runtime_; }

 private:
  // A pointer, so that the constructor body can make the runtime after the registrations and the
  // destructor body can drop it after the reset.
  std::unique_ptr<engine::Runtime> runtime_;
};

void PublishToHandlers(benchmark::State& state) {
  BenchRuntime runtime;
  PublishSubscribeSystem& bus = PublishSubscribeSystem::Instance();
  int calls = 0;
  for (int i = 0; i < state.range(0); ++i)
    bus.Subscribe("Money", MyAction<>([&calls] { ++calls; }));
  // Made once, so that building the string is not part of the time.
  const std::string name = "Money";
  for (auto _ : state) bus.Publish(name);
  benchmark::DoNotOptimize(calls);
}
// The argument is the number of handlers. The time is for a whole Publish, so comparing 1 with 100
// separates the fixed cost from the cost per handler.
BENCHMARK(PublishToHandlers)->Arg(1)->Arg(100);

void PublishIntToOneHandler(benchmark::State& state) {
  BenchRuntime runtime;
  PublishSubscribeSystem& bus = PublishSubscribeSystem::Instance();
  int sum = 0;
  bus.Subscribe("SkinChanging", MyAction<int>([&sum](int id) { sum += id; }));
  // A std::any gives its value back only as the exact type stored, so the literal must be an int,
  // as the handler takes.
  const std::vector<std::any> arguments = {3};
  for (auto _ : state) bus.Publish("SkinChanging", arguments);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(PublishIntToOneHandler);

// Gives every loop its own key, "QiuUP0" to "QiuUP999" for a count of 1000. The loops keep a
// reference to calls, which must outlive their last run.
void AddKeyedLoops(SDK::Administration_Update& scheduler, int count, int& calls) {
  for (int i = 0; i < count; ++i)
    scheduler.Add_Late([&calls] { ++calls; }, "QiuUP" + std::to_string(i));
}

void LatePassOverKeyedLoops(benchmark::State& state) {
  BenchRuntime runtime;
  SDK::Administration_Update& scheduler = SDK::Administration_Update::Instance();
  int calls = 0;
  AddKeyedLoops(scheduler, 1000, calls);
  // One iteration is a pass over all 1000 loops, so the cost per loop is a thousandth of the
  // reported time.
  for (auto _ : state) scheduler.LateUpdate();
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(LatePassOverKeyedLoops);

void StopLateAmongKeyedLoops(benchmark::State& state) {
  BenchRuntime runtime;
  SDK::Administration_Update& scheduler = SDK::Administration_Update::Instance();
  int calls = 0;
  AddKeyedLoops(scheduler, 1000, calls);
  // The middle loop is stopped and put back at the end, so the list keeps its size.
  const std::string id = "QiuUP500";
  for (auto _ : state) {
    scheduler.Stop_Late(id);
    // Uses the same id again, so that the next iteration has a loop to stop.
    scheduler.Add_Late([&calls] { ++calls; }, id);
  }
}
BENCHMARK(StopLateAmongKeyedLoops);

class PieceEntity : public engine::Behaviour {};
class PieceView : public BaseActivity {
 protected:
  void OnCreated() override { benchmark::DoNotOptimize(GetComponentCount()); }

 private:
  std::size_t GetComponentCount() const { return G->Components().size(); }
};
class PieceListen : public BaseListen {
 public:
  void GetView() override {}
  void AddListen() override { AddReceiptInfoList("TotalCoins", coin_); }

 private:
  MyAction<> coin_ = [] {};
};

/// A root with 199 descendants in rows of ten, each carrying an Entity that gets a View and a
/// Listen, as the pieces of a level do.
nlohmann::json PieceTree() {
  auto node = [](const std::string& name) {
    // The arrays are spelled out because nlohmann::json turns a braced list of pairs that start
    // with a string into an object. Here components is an array holding one such object.
    return nlohmann::json{{"name", name},
                          {"components", nlohmann::json::array({{{"type", "PieceEntity"}}})},
                          {"children", nlohmann::json::array()}};
  };
  nlohmann::json root = node("Level");
  int made = 1;
  // The root counts as the first of 200 nodes. Nineteen full rows of a group and nine pieces bring
  // made to 191; the twentieth group makes 192 and has room for eight pieces, which ends both
  // loops at exactly 200.
  for (int row = 0; made < 200; ++row) {
    nlohmann::json group = node("Group" + std::to_string(row));
    ++made;
    for (int i = 0; i < 9 && made < 200; ++i, ++made)
      group["children"].push_back(node("Piece" + std::to_string(i)));
    // This copies the group, so its pieces must already be in it.
    root["children"].push_back(group);
  }
  return root;
}

void InstantiateComposedTemplate(benchmark::State& state) {
  BenchRuntime runtime;
  engine::ComponentRegistry::Register<PieceEntity>("PieceEntity");
  ViewRegistry::RegisterView<PieceView>("PieceView", "BaseActivity");
  ViewRegistry::RegisterListen<PieceListen>("PieceListen");
  // Parsed once outside the loop, so an iteration times only the copying of a ready template.
  auto level = engine::Template::FromJson(PieceTree(), "Prefabs/Level", nullptr);
  for (auto _ : state) {
    engine::GameObject* copy = BaseActivity::_Instantiate(level, nullptr);
    // Destroying the copy and stepping a frame are left out of the time, and copies do not pile up
    // in the scene from one iteration to the next.
    state.PauseTiming();
    BaseActivity::_Destroy(copy);
    runtime.Runtime().StepFrames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(InstantiateComposedTemplate)->Unit(benchmark::kMicrosecond);

/// The engine's share of the above: the same copy without composition.
void InstantiatePlainTemplate(benchmark::State& state) {
  BenchRuntime runtime;
  engine::ComponentRegistry::Register<PieceEntity>("PieceEntity");
  auto level = engine::Template::FromJson(PieceTree(), "Prefabs/Level", nullptr);
  for (auto _ : state) {
    // Goes to the scene directly instead of through BaseActivity, with the same tree and the same
    // untimed clean-up, so the difference between the two benchmarks is the cost of composition.
    engine::GameObject& copy = runtime.Runtime().GetScene().Instantiate(*level, nullptr);
    state.PauseTiming();
    runtime.Runtime().GetScene().Destroy(copy);
    runtime.Runtime().StepFrames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(InstantiatePlainTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
