#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Writes a replay: the input of each frame as script commands, with `wait` between frames, so
/// that playing it with --script feeds the same input to the same frames.
class Recorder {
 public:
  /// An input command of the frame about to run.
  void Add(std::string line);
  /// The frame ran.
  void EndFrame() { ++idleFrames_; }
  /// False when the file cannot be written.
  bool Save(const std::filesystem::path& file) const;

 private:
  void FlushWait();

  std::vector<std::string> lines_;
  int idleFrames_ = 0;
};
