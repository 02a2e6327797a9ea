/*
 * Sends log lines to stderr, to a file and to registered sinks, with the settings of all three in
 * one state behind one mutex. Write does the terminal and file work under that lock, then calls
 * copies of the sinks after releasing it. LogCapture is such a sink: it adds itself on
 * construction, stores lines under a mutex of its own and removes itself on destruction.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextSinkId = 1;
  bool echo = true;
  bool echoInfo = true;
  std::filesystem::path filePath;
  std::ofstream file;
  std::uintmax_t maxBytes = 0;
  std::uintmax_t fileBytes = 0;
};

// Built at the first call, so code that logs while other static objects are still being
// constructed finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

// The caller holds the lock. The file is closed before the rename because some systems refuse to
// move an open file. If the rename fails, logging goes on in the same file, and the count from 0
// puts the next try another maxBytes away.
void RotateIfFull(LogState& state) {
  if (state.fileBytes < state.maxBytes) return;
  state.file.close();
  std::error_code ignored;
  std::filesystem::rename(state.filePath, state.filePath.string() + ".1", ignored);
  state.file.open(state.filePath, std::ios::app | std::ios::binary);
  state.fileBytes = 0;
}

/// Whether `byte` begins a UTF-8 character (it is not a continuation byte).
bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

void Log::Info(std::string_view line) {
  Write(LogLevel::Info, line);
}
void Log::Error(std::string_view line) {
  Write(LogLevel::Error, line);
}

void Log::Write(LogLevel level, std::string_view line) {
  LogState& state = State();
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(state.mutex);
    const char* prefix = level == LogLevel::Error ? "[error] " : "[info] ";
    if (state.echo && (level == LogLevel::Error || state.echoInfo)) {
      const std::string shown = ForTerminal(line);
      std::fprintf(stderr, "%s%s\n", prefix, shown.c_str());
    }
    if (state.file.is_open()) {
      state.file << prefix << line << '\n';
      // Flushed line by line, so what was logged just before a crash has already left the stream's
      // buffer.
      state.file.flush();
      // The 9 stands for the 8 characters of "[error] " and the newline; the shorter "[info] " is
      // counted as if it were equally long.
      state.fileBytes += line.size() + 9;
      RotateIfFull(state);
    }
    for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
  }
  // Sinks run outside the lock so that one may log or remove itself.
  for (auto& sink : sinks) sink(level, line);
}

void Log::OpenFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Opening a stream that is still open fails, so an earlier file is closed first.
  state.file.close();
  state.filePath = path;
  state.maxBytes = maxBytes;
  std::error_code error;
  // What the file already holds counts towards the limit, so a log left full by an earlier run is
  // rotated at once.
  state.fileBytes =
      std::filesystem::exists(path, error) ? std::filesystem::file_size(path, error) : 0;
  state.file.open(path, std::ios::app | std::ios::binary);
  RotateIfFull(state);
}

void Log::CloseFile() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.file.close();
}

void Log::SetEchoToStderr(bool echo) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.echo = echo;
}

void Log::SetEchoInfo(bool echo) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.echoInfo = echo;
}

// Counts characters by their first bytes and notes where the one after the limit begins. For 250
// characters, cut is set at the start of the 201st and the loop runs on, so that the note can give
// the full 250.
std::string Log::ForTerminal(std::string_view line) {
  std::size_t characters = 0;
  std::size_t cut = line.size();
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!StartsCharacter(line[i])) continue;
    if (characters == kTerminalCharacters) cut = i;
    ++characters;
  }
  if (characters <= kTerminalCharacters) return std::string(line);
  return std::string(line.substr(0, cut)) + "... (" + std::to_string(characters) +
         " characters in all; the log file has the whole line)";
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Ids only grow and the map is sorted by id, so sinks are called in the order they were added.
  int id = state.nextSinkId++;
  state.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.sinks.erase(id);
}

// The sink may be called as soon as it is added, so sinkId_ must stay declared after mutex_ and
// lines_, which are then already built.
LogCapture::LogCapture()
    : sinkId_(Log::AddSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
  Log::RemoveSink(sinkId_);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const Line& line : lines_)
    if (line.level == level) texts.push_back(line.text);
  return texts;
}

// Takes no lock here: Count locks the same mutex, which cannot be locked twice by one thread.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return Count(level, text) > 0;
}

// Counts lines, not occurrences: a line holding the text twice adds one, and an empty text matches
// every line of the level.
int LogCapture::Count(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  int count = 0;
  for (const Line& line : lines_)
    if (line.level == level && line.text.find(text) != std::string::npos) ++count;
  return count;
}

}  // namespace engine
