#include "data/DataStorage.h"

#include "data/Cipher.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

engine::PlayerPrefs& Prefs() {
  return engine::Runtime::Get().Service<engine::PlayerPrefs>();
}

}  // namespace

std::optional<RecordJson::Json> DataStorage::Read(std::string_view key) {
  const std::string value = Prefs().GetString(key, "null");
  if (value == "null") return std::nullopt;
  auto plain = Tool::Decrypt(value);
  if (!plain) {
    Reject(key, "it is not Base64 or does not decrypt with the data key");
    return std::nullopt;
  }
  if (plain->empty()) return std::nullopt;
  auto json = RecordJson::Json::parse(*plain, nullptr, false);
  if (!json.is_object()) {
    Reject(key, "it is not a JSON object");
    return std::nullopt;
  }
  return json;
}

void DataStorage::Write(std::string_view key, const std::string& json) {
  engine::Log::Info(json);
  engine::PlayerPrefs& prefs = Prefs();
  prefs.SetString(key, Tool::Dense(json).value_or(""));
  prefs.Save();
}

void DataStorage::Reject(std::string_view key, std::string_view reason) {
  engine::PlayerPrefs& prefs = Prefs();
  const std::string badKey = std::string(key) + ".bad";
  prefs.SetString(badKey, prefs.GetString(key));
  engine::Log::Error("saved record \"" + std::string(key) + "\" cannot be read (" +
                     std::string(reason) + "); it starts from its defaults and the stored value " +
                     "is kept under \"" + badKey + "\"");
}
