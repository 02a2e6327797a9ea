/*
 * Collects input lines in memory and merges the frames between them into one wait line: after
 * three EndFrame calls, the next Add stores "wait 3" ahead of its own line.
 */
#include "app/automation/Recorder.h"

#include <fstream>

void Recorder::Add(std::string line) {
  FlushWait();
  lines_.push_back(std::move(line));
}

void Recorder::FlushWait() {
  if (idleFrames_ > 0) lines_.push_back("wait " + std::to_string(idleFrames_));
  idleFrames_ = 0;
}

bool Recorder::Save(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << "# rollaway replay\n";
  for (const std::string& line : lines_) out << line << '\n';
  // Trailing frames are written without resetting the counter, so saving leaves the recording
  // unchanged and able to continue.
  if (idleFrames_ > 0) out << "wait " << idleFrames_ << '\n';
  return bool(out);
}
