/*
 * Moves a record between its JSON text and the encrypted form in the preference store. Read undoes
 * the steps of Write, decrypting first and parsing after; a value that fails either step goes
 * through Reject, and the caller gets none and keeps its defaults.
 */
#include "data/DataStorage.h"

#include "data/Cipher.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

engine::PlayerPrefs& Prefs() {
  return engine::Runtime::Get().Service<engine::PlayerPrefs>();
}

}  // namespace

std::optional<RecordJson::Json> DataStorage::Read(std::string_view key) {
  // With "null" as the fallback, a missing key and a stored "null" leave by the same path, without
  // an error line.
  const std::string value = Prefs().GetString(key, "null");
  if (value == "null") return std::nullopt;
  auto plain = Tool::Decrypt(value);
  if (!plain) {
    Reject(key, "it is not Base64 or does not decrypt with the data key");
    return std::nullopt;
  }
  // An empty plain text counts as nothing stored, so it is not set aside.
  if (plain->empty()) return std::nullopt;
  auto json = engine::ParseJson<RecordJson::Json>(*plain, false);
  if (!json.is_object()) {
    Reject(key, "it is not a JSON object");
    return std::nullopt;
  }
  return json;
}

void DataStorage::Write(std::string_view key, const std::string& json) {
  engine::Log::Info(json);
  std::optional<std::string> dense = Tool::Dense(json);
  // Dense gives none for the text "null"; returning before SetString leaves the store untouched.
  if (!dense) {
    engine::Log::Error("saved record \"" + std::string(key) +
                       "\" could not be encrypted; the stored value is kept");
    return;
  }
  engine::PlayerPrefs& prefs = Prefs();
  std::optional<std::string> previous;
  // Must be read before SetString replaces it. HasKey tells an absent key from an empty value, so
  // a failed save deletes a new key instead of leaving an empty one behind.
  if (prefs.HasKey(key)) previous = prefs.GetString(key);
  prefs.SetString(key, std::move(*dense));
  if (prefs.Save()) return;
  // Save logged why; the store in memory goes back to what the disk holds.
  if (previous)
    prefs.SetString(key, std::move(*previous));
  else
    prefs.DeleteKey(key);
}

void DataStorage::Reject(std::string_view key, std::string_view reason) {
  engine::PlayerPrefs& prefs = Prefs();
  // The raw text is copied, still encrypted; SetAside returns the name it is kept under, which the
  // log line gives.
  const std::string aside = prefs.SetAside(key, prefs.GetString(key));
  engine::Log::Error("saved record \"" + std::string(key) + "\" cannot be read (" +
                     std::string(reason) + "); it starts from its defaults and the stored value " +
                     "is kept under \"" + aside + "\"");
}

// By now the record in memory is already corrected, but the store holds the old text until the
// next Save, so the copy keeps the original values.
void DataStorage::Clamped(std::string_view key) {
  engine::PlayerPrefs& prefs = Prefs();
  const std::string aside = prefs.SetAside(key, prefs.GetString(key));
  engine::Log::Error("saved record \"" + std::string(key) +
                     "\" held values out of range; they are brought into range and the stored " +
                     "value is kept under \"" + aside + "\"");
}
