#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

namespace testsupport {

/// A scratch folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  /// Writes `text` to `relative` below the folder, creating folders on the way.
  std::filesystem::path Write(const std::string& relative, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

/// A fresh headless runtime per test: a scratch content folder (resources/, packaged/) and user
/// data folder, a captured log that does not echo to stderr, and the engine's component types
/// registered.
class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest();
  ~RuntimeTest() override;

  engine::Runtime& Runtime() { return *runtime_; }
  engine::Scene& Scene() { return runtime_->GetScene(); }
  /// Writes a resource file below content/resources.
  void WriteResource(const std::string& relative, const std::string& text);
  /// Runs `frames` frames of the fixed frame time.
  void Frames(int frames) { runtime_->StepFrames(frames); }

  TempDir content_;
  TempDir userData_;
  engine::LogCapture log_;

 private:
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testsupport
