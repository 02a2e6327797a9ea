/*
 * Builds the one engine runtime that the fuzz targets share, over a fresh folder tree in the
 * system's temporary directory, and hands out that same instance on each later call.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <memory>
#include <random>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace fuzzsupport {

engine::Runtime& SharedRuntime() {
  static std::unique_ptr<engine::Runtime> runtime = [] {
    engine::Log::SetEchoToStderr(false);
    engine::RegisterEngineComponents();
    // The random number makes it unlikely that two fuzz processes on one machine write into the
    // same folders.
    std::random_device random;
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("rollaway-fuzz-" + std::to_string(random()));
    std::filesystem::create_directories(root / "content" / "resources");
    std::filesystem::create_directories(root / "content" / "packaged");
    std::filesystem::create_directories(root / "user");
    return std::make_unique<engine::Runtime>(engine::RuntimeOptions{
        .headless = true, .contentDir = root / "content", .userDataDir = root / "user"});
  }();
  return *runtime;
}

}  // namespace fuzzsupport
