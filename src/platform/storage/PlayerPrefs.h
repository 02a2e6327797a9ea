#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Runtime;

/// The player-preference store: string values by key, kept in memory and written to
/// `prefs.json` in the user data folder only when asked. One per run, reached as
/// `Runtime::Get().Service<PlayerPrefs>()`.
class PlayerPrefs {
 public:
  /// Reads the store file of the run's user data folder, after removing the temporary file a
  /// write cut short may have left. A file that is not a JSON object is renamed aside (`.bad`
  /// and a timestamp) and the store starts empty; an entry that is not a string is kept aside
  /// (see SetAside) and the others load.
  explicit PlayerPrefs(Runtime& runtime);

  bool HasKey(std::string_view key) const;
  /// The value under `key`, or `fallback` when there is none.
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetString(std::string_view key, std::string value);
  void DeleteKey(std::string_view key);
  /// Stores `value` under a name no entry has yet, `<key>.bad` or `<key>.bad-2`, ..., so that
  /// nothing set aside earlier is overwritten; returns that name.
  std::string SetAside(std::string_view key, std::string value);

  /// Writes the store to disk: a temporary file, synced, then renamed over the old one, so a crash
  /// leaves either the old or the new store, never half of one. False (with an error line) when
  /// the file cannot be written.
  bool Save() const;

  const std::filesystem::path& FilePath() const { return path_; }

 private:
  void Load();
  void KeepFileAside(std::string_view reason) const;

  std::filesystem::path path_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
