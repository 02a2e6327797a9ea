#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

/// The diagnostic log: every line, whole, to an optional rotated file and to any number of sinks
/// (tests capture lines through LogCapture); on the terminal (stderr) the error lines, and the
/// information lines only when asked for, each cut to a readable length.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  /// Lines longer than this many characters are cut on the terminal.
  static constexpr std::size_t kTerminalCharacters = 200;

  static void Info(std::string_view line);
  static void Error(std::string_view line);
  static void Write(LogLevel level, std::string_view line);

  /// Also appends every line to `path`; when the file passes `maxBytes` it is moved to
  /// `path` + ".1" (replacing the older one), so the log never grows without bound.
  static void OpenFile(const std::filesystem::path& path, std::uintmax_t maxBytes = 1 << 20);
  static void CloseFile();

  /// Whether lines also go to stderr; tests turn it off to keep their output readable.
  static void SetEchoToStderr(bool echo);
  /// Whether information lines go to stderr too, not only error lines (--verbose).
  static void SetEchoInfo(bool echo);
  /// `line` as the terminal shows it: whole up to kTerminalCharacters characters, else cut there
  /// (never inside a UTF-8 character) with its full length in characters added.
  static std::string ForTerminal(std::string_view line);

  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

/// Collects the log lines written while it lives.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// A copy: lines may arrive from other threads (the advertising client logs from its own).
  std::vector<Line> Lines() const;
  std::vector<std::string> Texts(LogLevel level) const;
  /// Whether some line of `level` contains `text`.
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level, std::string_view text) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  int sinkId_;
};

}  // namespace engine
