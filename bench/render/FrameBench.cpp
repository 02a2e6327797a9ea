// Frame time of a level-sized scene at 1280x720 on a private Xvfb (Mesa's llvmpipe renders it on
// the CPU): the whole frame, the 3D scene alone and the UI alone. The scene plays as a level
// does: the ball rolls across it with the camera behind, and the coins spin. Each reports the
// median frame time, since a software renderer's occasional slow frame says little about the
// usual one, and the 95th percentile beside it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include "XvfbServer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowedApp.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiComponents.h"

namespace {

using engine::GameObject;

std::shared_ptr<engine::Material> MakeMaterial(glm::vec4 colour, float glossiness, float metallic) {
  auto material = std::make_shared<engine::Material>();
  material->color = colour;
  material->glossiness = glossiness;
  material->metallic = metallic;
  return material;
}

GameObject& AddMesh(engine::Scene& scene, std::shared_ptr<engine::Mesh> mesh,
                    std::shared_ptr<engine::Material> material, glm::vec3 position,
                    glm::vec3 scale) {
  GameObject& object = scene.CreateObject("Piece");
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetLocalScale(scale);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = std::move(material);
  return object;
}

/// What moves from frame to frame.
struct Level {
  engine::Transform* ball;
  engine::Transform* camera;
  std::vector<engine::Transform*> coins;
};

constexpr glm::vec3 kCameraOffset{0.0f, 6.5f, -10.0f};

/// A tiling picture of the size of the game's road and block textures: slabs with dark joints.
std::shared_ptr<engine::Texture> Slabs() {
  constexpr int kSide = 128;
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      std::uint8_t value = (x % 32 < 2 || y % 64 < 2) ? 120 : std::uint8_t(220 + (x / 32) * 8);
      pixels.insert(pixels.end(), {value, value, value, 255});
    }
  return std::make_shared<engine::Texture>(kSide, kSide, std::move(pixels));
}

/// 300 platform boxes in three textured materials as the game's roads, blocks and rails, 50
/// coins, the ball, a camera behind it and the sun.
Level BuildLevel(engine::Scene& scene) {
  Level level;
  const std::shared_ptr<engine::Material> boxes[] = {
      MakeMaterial({0.55f, 0.6f, 0.65f, 1.0f}, 0.3f, 0.0f),
      MakeMaterial({0.35f, 0.55f, 0.8f, 1.0f}, 0.5f, 0.0f),
      MakeMaterial({0.8f, 0.45f, 0.3f, 1.0f}, 0.2f, 0.0f)};
  auto slabs = Slabs();
  for (const auto& box : boxes) {
    box->mainTexture = slabs;
    box->textureMetres = 2.0f;
  }
  for (int i = 0; i < 300; ++i) {
    glm::vec3 position(float(i % 15) * 2.0f - 14.0f, float((i * 7) % 3) * 0.5f,
                       float(i / 15) * 2.0f - 4.0f);
    AddMesh(scene, engine::Mesh::Cube(), boxes[i % 3], position, {2.0f, 0.5f, 2.0f});
  }
  auto gold = MakeMaterial({1.0f, 0.8f, 0.2f, 1.0f}, 0.8f, 1.0f);
  for (int i = 0; i < 50; ++i)
    level.coins.push_back(&AddMesh(scene, engine::Mesh::Cylinder(), gold,
                                   {float(i % 10) * 3.0f - 13.5f, 1.5f, float(i / 10) * 7.0f},
                                   {0.6f, 0.05f, 0.6f})
                               .GetTransform());
  level.ball =
      &AddMesh(scene, engine::Mesh::Sphere(), MakeMaterial({0.9f, 0.2f, 0.2f, 1.0f}, 0.9f, 0.3f),
               {0.0f, 1.5f, 0.0f}, glm::vec3(1.0f))
           .GetTransform();
  GameObject& camera = scene.CreateObject("Main Camera");
  camera.GetTransform().SetPosition(level.ball->Position() + kCameraOffset);
  camera.GetTransform().SetEulerAngles({30.0f, 0.0f, 0.0f});
  camera.AddComponent<engine::Camera>();
  level.camera = &camera.GetTransform();
  GameObject& sun = scene.CreateObject("Directional Light");
  sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  sun.AddComponent<engine::Light>();
  return level;
}

/// One frame of play: the ball rolls 6 m/s along the level and back, the coins turn 2 degrees.
void Play(Level& level, int frame) {
  float z = 15.0f - 15.0f * std::cos(float(frame) * 0.1f / 15.0f);
  level.ball->SetPosition({0.0f, 1.5f, z});
  level.ball->SetEulerAngles({std::fmod(z * 115.0f, 360.0f), 0.0f, 0.0f});
  level.camera->SetPosition(level.ball->Position() + kCameraOffset);
  for (engine::Transform* coin : level.coins)
    coin->SetEulerAngles({90.0f, std::fmod(float(frame) * 2.0f, 360.0f), 0.0f});
}

GameObject& AddUiObject(engine::Scene& scene, const char* name, GameObject& parent,
                        glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  GameObject& object = scene.CreateObject(name, &parent);
  auto rect = std::make_shared<engine::RectTransform>();
  object.ReplaceTransform(rect);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return object;
}

/// The HUD: coin count, clock, level title, the coin bar and the pause button.
void BuildHud(engine::Scene& scene) {
  GameObject& canvas = scene.CreateObject("UI");
  canvas.ReplaceTransform(std::make_shared<engine::RectTransform>());
  canvas.AddComponent<engine::Canvas>();
  struct Label {
    const char* text;
    glm::vec2 anchor, position;
  };
  const Label labels[] = {{"12", {0.1f, 0.93f}, {0, 0}},
                          {"01:23.4", {0.5f, 0.93f}, {0, 0}},
                          {"第 12 关 <color=#ffd040>金币</color> 12/50", {0.5f, 0.85f}, {0, 0}},
                          {"暂停", {0.93f, 0.93f}, {0, 0}}};
  for (const Label& label : labels) {
    auto& text = AddUiObject(scene, "Text", canvas, label.anchor, label.position, {600, 90})
                     .AddComponent<engine::Text>();
    text.fontSize = 48;
    text.alignment = engine::Text::Alignment::MiddleCenter;
    text.SetText(label.text);
  }
  auto& bar = AddUiObject(scene, "Bar", canvas, {0.1f, 0.88f}, {200, 0}, {500, 30})
                  .AddComponent<engine::Image>();
  bar.type = engine::Image::Type::Filled;
  bar.SetFillAmount(0.24f);
  bar.color = {1.0f, 0.8f, 0.2f, 1.0f};
  AddUiObject(scene, "Pause", canvas, {0.93f, 0.93f}, {0, 0}, {120, 120})
      .AddComponent<engine::Image>()
      .color = {0.2f, 0.2f, 0.2f, 0.6f};
}

double ProcessCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

enum class Content { Whole, SceneOnly, UiOnly };
/// The edge filter is on by default; its cost is the difference between the two.
enum class AntiAliasing { On, Off };

void Frame(benchmark::State& state, Content content, AntiAliasing antiAliasing) {
  testsupport::XvfbServer server;
  if (!server.Running()) {
    state.SkipWithError(server.Error().c_str());
    return;
  }
  engine::Runtime runtime({.headless = false});
  engine::RegisterEngineComponents();
  engine::RegisterUiComponents();
  engine::RegisterRenderComponents();
  engine::WindowOptions options;
  options.vsync = false;
  auto app = engine::WindowedApp::Open(runtime, options);
  if (!app) {
    state.SkipWithError("no window");
    return;
  }
  app->GetRenderer().SetAntiAliasing(antiAliasing == AntiAliasing::On);
  std::optional<Level> level;
  if (content != Content::UiOnly) level = BuildLevel(runtime.GetScene());
  if (content != Content::SceneOnly) BuildHud(runtime.GetScene());
  runtime.StepFrames(10);  // Uploads, glyphs and shader warm-up out of the way.

  std::vector<double> milliseconds;
  double cpuStart = ProcessCpuMilliseconds();
  int frame = 0;
  for (auto _ : state) {
    if (level) Play(*level, frame++);
    auto start = std::chrono::steady_clock::now();
    runtime.Step(1.0f / 60.0f);
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  // llvmpipe shades on all cores: the work per frame, whatever else the machine is doing.
  state.counters["cpu_ms_all_threads"] =
      (ProcessCpuMilliseconds() - cpuStart) / double(milliseconds.size());
  // The slow frames too: those that redraw the cached shadows as the camera moves on.
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
}

BENCHMARK_CAPTURE(Frame, whole, Content::Whole, AntiAliasing::On)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(Frame, whole_without_anti_aliasing, Content::Whole, AntiAliasing::Off)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(Frame, scene_only, Content::SceneOnly, AntiAliasing::On)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(Frame, ui_only, Content::UiOnly, AntiAliasing::On)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
