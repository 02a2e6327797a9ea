#include "platform/storage/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";

/// Writes all of `text` to the open file `fd`, going on after short writes.
bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += std::size_t(n);
  }
  return true;
}

/// Writes `text` as the whole of `file` and waits until it is on the disk; errno tells why not.
bool WriteSynced(const std::filesystem::path& file, const std::string& text) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  int reason = errno;
  if (::close(fd) != 0) return false;
  if (!ok) errno = reason;
  return ok;
}

/// `base`, or `base-2`, `base-3`, ... : the first that `taken` says is free.
std::string FirstFreeName(const std::string& base,
                          const std::function<bool(const std::string&)>& taken) {
  std::string name = base;
  for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

std::filesystem::path TemporaryOf(const std::filesystem::path& store) {
  std::filesystem::path temporary = store;
  temporary += ".tmp";
  return temporary;
}

}  // namespace

PlayerPrefs::PlayerPrefs(Runtime& runtime) : path_(runtime.Options().userDataDir / kFileName) {
  Load();
}

bool PlayerPrefs::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string(fallback) : it->second;
}

void PlayerPrefs::SetString(std::string_view key, std::string value) {
  values_.insert_or_assign(std::string(key), std::move(value));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

std::string PlayerPrefs::SetAside(std::string_view key, std::string value) {
  std::string name = FirstFreeName(std::string(key) + ".bad", [this](const std::string& candidate) {
    return HasKey(candidate);
  });
  values_.emplace(name, std::move(value));
  return name;
}

void PlayerPrefs::Load() {
  // A write cut short (a kill, a power loss) leaves its temporary file; the store itself is whole.
  std::error_code ignored;
  if (std::filesystem::remove(TemporaryOf(path_), ignored))
    Log::Info("removed " + TemporaryOf(path_).filename().string() + " left by a write cut short");
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;  // First run: nothing stored yet.
  std::ostringstream text;
  text << in.rdbuf();
  in.close();
  nlohmann::json json = ParseJson<nlohmann::json>(text.str(), false);
  if (!json.is_object()) return KeepFileAside("it is not a JSON object");
  std::vector<std::pair<std::string, std::string>> bad;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string())
      values_.emplace(key, value.get<std::string>());
    else
      bad.emplace_back(key, value.dump());
  }
  // Set aside after every good entry is in, so a name is never taken from one.
  for (auto& [key, text] : bad) {
    const std::string aside = SetAside(key, std::move(text));
    Log::Error("preference store entry \"" + key + "\" is not a string; its value is kept as \"" +
               aside + "\"");
  }
}

void PlayerPrefs::KeepFileAside(std::string_view reason) const {
  // The player's data may still be recoverable by hand, so the file is moved, never deleted.
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream suffix;
  suffix << ".bad-" << std::put_time(&local, "%Y%m%d-%H%M%S");
  std::filesystem::path aside =
      FirstFreeName(path_.string() + suffix.str(),
                    [](const std::string& name) { return std::filesystem::exists(name); });
  std::error_code error;
  std::filesystem::rename(path_, aside, error);
  const std::string what =
      "preference store " + path_.string() + " is unreadable (" + std::string(reason) + ")";
  if (error)
    Log::Error(what + " and could not be moved aside: " + error.message());
  else
    Log::Error(what + "; kept as " + aside.filename().string() + ", starting empty");
}

bool PlayerPrefs::Save() const {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values_) json[key] = value;

  std::error_code ignored;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ignored);
  const std::filesystem::path temporary = TemporaryOf(path_);
  if (WriteSynced(temporary, json.dump()) && std::rename(temporary.c_str(), path_.c_str()) == 0)
    return true;
  Log::Error("could not write the preference store " + path_.string() + ": " +
             std::strerror(errno));
  std::filesystem::remove(temporary, ignored);
  return false;
}

}  // namespace engine
