#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/Cipher.h"
#include "data/RecordJson.h"
#include "platform/core/JsonInput.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzzsupport {

/// Hands `read` the input as stored (Base64 of encrypted text, decrypted first) and as the plain
/// text itself: random bytes seldom decrypt, and the plain text drives the reader behind.
template <class Read>
void AsStoredAndPlain(std::string_view text, Read&& read) {
  if (std::optional<std::string> plain = Tool::Decrypt(text)) read(*plain);
  read(text);
}

/// Reads the plain JSON text as a T (then into its ranges, for a record that has them); what it
/// reads must write and read back to the same text.
template <class T>
void ReadsBackUnchanged(std::string_view plain) {
  RecordJson::Json json = engine::ParseJson<RecordJson::Json>(plain, false);
  T record;
  if (!RecordJson::Decode(json, record)) return;
  if constexpr (requires { record.KeepInRange(); }) record.KeepInRange();
  const std::string written = RecordJson::Dump(record);
  T again;
  if (!RecordJson::Parse(written, again) || RecordJson::Dump(again) != written) Broken();
}

}  // namespace fuzzsupport
