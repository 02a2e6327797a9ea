#include "app/App.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/ComponentRegistry.h"

namespace {

std::atomic<bool> stopRequested{false};

}  // namespace

std::filesystem::path DefaultContentDir() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  std::filesystem::path base = error ? std::filesystem::current_path() : exe.parent_path();
  return (base / ROLLAWAY_CONTENT_FROM_EXECUTABLE).lexically_normal();
}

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

bool App::Start() {
  if (options_.contentDir.empty()) options_.contentDir = DefaultContentDir();
  if (options_.userDataDir.empty()) options_.userDataDir = DefaultUserDataDir();
  std::error_code error;
  std::filesystem::create_directories(options_.userDataDir, error);
  if (error) {
    std::fprintf(stderr, "rollaway: cannot create the user data folder %s: %s\n",
                 options_.userDataDir.c_str(), error.message().c_str());
    return false;
  }
  engine::Log::OpenFile(options_.userDataDir / "rollaway.log");
  if (!options_.headless) {
    // No window system in this build yet: a windowed run behaves as a headless one.
    engine::Log::Info("no window system in this build: running headless");
    options_.headless = true;
  }
  engine::RegisterEngineComponents();
  runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{
      .headless = options_.headless,
      .contentDir = options_.contentDir,
      .userDataDir = options_.userDataDir,
  });
  return true;
}

int App::Run() {
  if (!Start()) return 2;
  while (!stopRequested && !runtime_->QuitRequested()) {
    if (options_.frames && frame_ >= *options_.frames) break;
    runtime_->Step(runtime_->Options().fixedFrameTime);
    ++frame_;
  }
  Finish();
  return 0;
}

void App::Finish() {
  runtime_.reset();
  engine::Log::CloseFile();
}
