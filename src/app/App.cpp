#include "app/App.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <system_error>

#include "app/GameStartup.h"
#include "app/GameTypes.h"
#include "app/automation/AutomationContext.h"
#include "app/automation/AutomationDriver.h"
#include "app/automation/CoreCommands.h"
#include "app/automation/GameStateSections.h"
#include "app/automation/InputCommands.h"
#include "app/automation/PageCommands.h"
#include "app/automation/PointerCommands.h"
#include "app/automation/Recorder.h"
#include "app/automation/StateDump.h"
#include "data/DeviceLanguage.h"
#include "data/Options.h"
#include "framework/startup/GameController.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowedApp.h"
#include "platform/resources/ContentFolder.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/FramePacer.h"
#include "platform/ui/Screen.h"
#include "platform/window/Window.h"
#include "services/random/RandomGenerator.h"
#include "services/time/GameTimer.h"

namespace {

std::atomic<bool> stopRequested{false};

/// The whole positive number below `limit` in the environment variable `name`, if there is one.
std::optional<long> PositiveFromEnvironment(const char* name, long limit) {
  const char* text = std::getenv(name);
  if (!text || !*text) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value <= 0 || value >= limit) return std::nullopt;
  return value;
}

/// The screen of a first start and of headless runs without --screen.
constexpr glm::ivec2 kDefaultScreen{1280, 720};
/// The pace of a window without vsync on a display that does not give its refresh rate.
constexpr int kUnknownRefreshRate = 60;

/// The network-time server: the build's, unless ROLLAWAY_NTP_HOST / ROLLAWAY_NTP_PORT name another
/// (the end-to-end tests point it at a loopback port so that no run touches the network) or
/// ROLLAWAY_NTP_RETRY_MS asks again sooner while no time is known.
Tool::NtpServer NtpServerFromEnvironment() {
  Tool::NtpServer server = Tool::NtpServer::FromBuildSettings();
  if (const char* host = std::getenv("ROLLAWAY_NTP_HOST"); host && *host) server.host = host;
  if (auto port = PositiveFromEnvironment("ROLLAWAY_NTP_PORT", 65536)) server.port = int(*port);
  if (auto retry = PositiveFromEnvironment("ROLLAWAY_NTP_RETRY_MS", 24L * 3600 * 1000))
    server.retryInterval = std::chrono::milliseconds{*retry};
  return server;
}

}  // namespace

std::filesystem::path DefaultUserDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "rollaway";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "rollaway";
  return std::filesystem::current_path() / "rollaway-data";
}

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() = default;

void App::RequestStop() {
  stopRequested = true;
}

int App::Run() {
  if (std::optional<int> failed = Start()) return *failed;
  int status = Loop();
  Finish();
  return status;
}

std::optional<int> App::Start() {
  if (options_.contentDir.empty())
    options_.contentDir = engine::ContentBesideProgram(ROLLAWAY_CONTENT_FROM_EXECUTABLE);
  if (options_.userDataDir.empty()) options_.userDataDir = DefaultUserDataDir();
  std::error_code error;
  std::filesystem::create_directories(options_.userDataDir, error);
  if (error) {
    std::fprintf(stderr, "rollaway: cannot create the user data folder %s: %s\n",
                 options_.userDataDir.c_str(), error.message().c_str());
    return 2;
  }
  engine::Log::OpenFile(options_.userDataDir / "rollaway.log");
  engine::Log::SetEchoInfo(options_.verbose);
  RegisterGameTypes();
  RegisterGameStartup();
  if (!options_.lang.empty()) DeviceLanguage::Set(options_.lang);
  runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{
      .headless = options_.headless,
      .contentDir = options_.contentDir,
      .userDataDir = options_.userDataDir,
      .fixedFrameTime = options_.frameTime,
  });
  screenGiven_ = options_.screenWidth > 0;
  if (!screenGiven_) {
    options_.screenWidth = kDefaultScreen.x;
    options_.screenHeight = kDefaultScreen.y;
  }
  engine::Screen::Current().SetSize(options_.screenWidth, options_.screenHeight);
  if (!options_.headless && !OpenWindow()) {
    std::fprintf(stderr, "rollaway: cannot open the game window (--headless runs without one)\n");
    return 2;
  }
  if (options_.seed) runtime_->Service<RandomGenerator>().Seed(*options_.seed);
  GameTimer::Instance().UseServer(NtpServerFromEnvironment());
  dump_ = std::make_unique<StateDump>();
  AddPlayStateSections(*dump_);
  AddPagesSection(*dump_);
  AddRecordsSection(*dump_);
  if (!options_.record.empty()) recorder_ = std::make_unique<Recorder>();
  if (!options_.script.empty() && !LoadScript()) return 2;
  // The start scene: one object carrying the controller, which starts the game as it wakes.
  auto& controller =
      runtime_->GetScene().CreateObject("GameController").AddComponent<GameController>();
  if (!controller.Started()) {
    std::fprintf(stderr, "rollaway: the configuration tables cannot be loaded (see the log)\n");
    return 2;
  }
  return std::nullopt;
}

bool App::OpenWindow() {
  // The window comes back as the player left it, unless the command line gives a size.
  Options& saved = Options::Instance();
  engine::WindowOptions window{.size = {options_.screenWidth, options_.screenHeight},
                               .fullscreen = saved.fullscreen,
                               .vsync = !options_.fps};
  if (!screenGiven_ && saved.windowWidth > 0 && saved.windowHeight > 0)
    window.size = {saved.windowWidth, saved.windowHeight};
  windowed_ = engine::WindowedApp::Open(*runtime_, window);
  if (!windowed_) return false;
  windowed_->GetRenderer().SetAntiAliasing(saved.antiAliasing);
  // Without vsync the game paces itself, to the display's refresh unless --fps says otherwise.
  const engine::Window& opened = windowed_->GetWindow();
  const int refresh = opened.RefreshRate() > 0 ? opened.RefreshRate() : kUnknownRefreshRate;
  pacer_ =
      std::make_unique<engine::FramePacer>(options_.fps.value_or(opened.Vsync() ? 0 : refresh));
  windowed_->GetWindow().SetStateHandler([](glm::ivec2 size, bool fullscreen) {
    Options& options = Options::Instance();
    options.windowWidth = size.x;
    options.windowHeight = size.y;
    options.fullscreen = fullscreen;
  });
  return true;
}

bool App::LoadScript() {
  std::optional<Script> script = Script::Load(options_.script);
  if (!script) {
    std::fprintf(stderr, "rollaway: cannot read the script %s\n", options_.script.c_str());
    return false;
  }
  driver_ = std::make_unique<AutomationDriver>(std::move(*script));
  // The handlers keep a reference to the context: it lives as long as the driver.
  context_ = std::make_unique<AutomationContext>(AutomationContext{
      .runtime = *runtime_,
      .driver = *driver_,
      .recorder = recorder_.get(),
      .dump = *dump_,
      .frame = [this] { return frame_; },
      .quit = [this] { SaveOnQuit(); },
  });
  AddCoreCommands(*context_);
  AddInputCommands(*context_);
  AddPointerCommands(*context_);
  AddPageCommands(*context_);
  return true;
}

int App::Loop() {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  while (!runtime_->QuitRequested()) {
    if (stopRequested) {
      SaveOnQuit();
      return 0;
    }
    if (options_.frames && frame_ >= *options_.frames) return 0;
    if (driver_) {
      switch (driver_->BeforeFrame()) {
        case AutomationDriver::State::Running:
          break;
        case AutomationDriver::State::Finished:
        case AutomationDriver::State::Quit:
          return 0;
        case AutomationDriver::State::Failed:
          std::fprintf(stderr, "%s\n", driver_->Error().c_str());
          return 1;
      }
    }
    // Headless runs (and windows asked to) repeat to the bit on the fixed frame time; a window
    // otherwise runs on the wall clock.
    const Clock::time_point now = Clock::now();
    const float frameSeconds = options_.headless || options_.fixedStep
                                   ? runtime_->Options().fixedFrameTime
                                   : std::chrono::duration<float>(now - last).count();
    last = now;
    runtime_->Step(frameSeconds);
    ++frame_;
    if (pacer_) pacer_->Wait();
    if (recorder_) recorder_->EndFrame();
  }
  SaveOnQuit();
  return 0;
}

void App::SaveOnQuit() {
  // On desktop closing the game is the last chance to keep the player's progress.
  for (auto& root : runtime_->GetScene().Roots())
    if (auto* controller = root->GetComponent<GameController>()) controller->SavePlayerData();
}

void App::Finish() {
  if (!options_.dump.empty() && !dump_->Write(options_.dump, *runtime_, frame_))
    std::fprintf(stderr, "rollaway: cannot write %s\n", options_.dump.c_str());
  if (recorder_ && !recorder_->Save(options_.record))
    std::fprintf(stderr, "rollaway: cannot write %s\n", options_.record.c_str());
  runtime_.reset();
  engine::Log::CloseFile();
}
