/*
 * Makes the scratch folders and starts a headless runtime on them for each test. The content tree
 * must exist before the runtime is given its path, and teardown runs the other way round: the
 * runtime goes first, while its folders and the log capture are still alive.
 */
#include "tests/support/TestRuntime.h"

#include <fstream>
#include <random>

#include "platform/scene/ComponentRegistry.h"

namespace testsupport {

TempDir::TempDir() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() /
          ("rollaway-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // With an error_code, a failed removal is recorded there instead of thrown out of the
  // destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(const std::string& relative, const std::string& text) const {
  std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

RuntimeTest::RuntimeTest() {
  engine::Log::SetEchoToStderr(false);
  engine::RegisterEngineComponents();
  std::filesystem::create_directories(content_.Path() / "resources");
  std::filesystem::create_directories(content_.Path() / "packaged");
  runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{
      .headless = true, .contentDir = content_.Path(), .userDataDir = userData_.Path()});
}

RuntimeTest::~RuntimeTest() {
  runtime_.reset();
}

void RuntimeTest::WriteResource(const std::string& relative, const std::string& text) {
  content_.Write("resources/" + relative, text);
}

}  // namespace testsupport
