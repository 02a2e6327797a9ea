// What a hue pick costs the colour picker: drawing the 200 x 200 square for the new hue, alone
// and together with sending it into the texture the GPU already holds (Mesa's llvmpipe on a
// private Xvfb), which must stay within a millisecond, since a drag on the hue bar does it at
// every drag event. Each reports the median, and the 95th percentile beside it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "XvfbServer.h"
#include "platform/render/Gl.h"
#include "platform/render/GpuCache.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/window/Window.h"
#include "widgets/ColorPick.h"

namespace {

void ReportPercentiles(benchmark::State& state, std::vector<double>& milliseconds) {
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
}

/// One X server, runtime and GL window for the whole run.
struct GlWindow {
  testsupport::XvfbServer server;
  engine::Runtime runtime{{.headless = false}};
  std::shared_ptr<engine::Window> window;
  GlWindow() {
    engine::WindowOptions options;
    options.vsync = false;
    if (server.Running()) window = engine::Window::Create(options);
  }
};

void HuePick(benchmark::State& state, bool upload) {
  static GlWindow gl;
  if (!gl.window) {
    state.SkipWithError(gl.server.Running() ? "no window" : gl.server.Error().c_str());
    return;
  }
  engine::GpuCache cache;
  auto& picker = gl.runtime.GetScene().CreateObject("ColorPicker").AddComponent<ColorPick>();
  // The first upload makes the texture; a few more picks get caches and the GL threads going.
  for (int warmUp = 0; warmUp < 20; ++warmUp) {
    picker.UpdateStauration();
    cache.TextureFor(picker.Saturation_Sprite->texture);
    glFinish();
  }

  std::vector<double> milliseconds;
  int pick = 0;
  for (auto _ : state) {
    // A drag down the bar: a new hue every time.
    picker.currentHue = glm::u8vec4(ColorPick::GetHue(float(pick++ % 100) / 100.0f) * 255.0f);
    auto start = std::chrono::steady_clock::now();
    picker.UpdateStauration();
    if (upload) {
      cache.TextureFor(picker.Saturation_Sprite->texture);
      glFinish();
    }
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  ReportPercentiles(state, milliseconds);
}

BENCHMARK_CAPTURE(HuePick, draw_square, false)->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK_CAPTURE(HuePick, draw_and_upload_square, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(500);

}  // namespace

BENCHMARK_MAIN();
