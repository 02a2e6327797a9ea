#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/RecordJson.h"

/// The stored form of the save-data records: under the record's key in the preference store, the
/// Base64 text of the encrypted compact JSON. Shared by every `Data<T>`.
class DataStorage {
 public:
  /// The stored JSON object under `key`; none when nothing is stored. A value that cannot be
  /// decoded, decrypted or parsed is kept aside (see Reject) and also reads as none.
  static std::optional<RecordJson::Json> Read(std::string_view key);
  /// Logs `json`, stores it encrypted under `key` and writes the store to disk. When it cannot be
  /// encrypted or the store cannot be written, one error line says so and the previous stored
  /// value stays, on disk and in the store.
  static void Write(std::string_view key, const std::string& json);
  /// The stored value under `key` is not a record: an error line names the key and the value is
  /// copied aside (PlayerPrefs::SetAside), so that saving the fresh record does not lose it.
  static void Reject(std::string_view key, std::string_view reason);
  /// The stored value under `key` was read with values brought back into range: an error line
  /// names the key and the raw stored value is copied aside as by Reject.
  static void Clamped(std::string_view key);
};
