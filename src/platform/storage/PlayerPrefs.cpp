#include "platform/storage/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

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

void PlayerPrefs::Load() {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;  // First run: nothing stored yet.
  std::ostringstream text;
  text << in.rdbuf();
  in.close();
  nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!json.is_object()) return KeepAside("it is not a JSON object");
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string()) {
      values_.clear();
      return KeepAside("the value of \"" + key + "\" is not a string");
    }
    values_.emplace(key, value.get<std::string>());
  }
}

void PlayerPrefs::KeepAside(std::string_view reason) const {
  // The player's data may still be recoverable by hand, so the file is moved, never deleted.
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream suffix;
  suffix << ".bad-" << std::put_time(&local, "%Y%m%d-%H%M%S");
  std::filesystem::path aside = path_;
  aside += suffix.str();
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
  std::filesystem::path temporary = path_;
  temporary += ".tmp";
  if (WriteSynced(temporary, json.dump()) && std::rename(temporary.c_str(), path_.c_str()) == 0)
    return true;
  Log::Error("could not write the preference store " + path_.string() + ": " +
             std::strerror(errno));
  std::filesystem::remove(temporary, ignored);
  return false;
}

}  // namespace engine
