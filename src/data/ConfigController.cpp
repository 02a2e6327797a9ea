/*
 * Turns each encrypted text resource into a shared table object: the text is loaded, decrypted and
 * then parsed as JSON. The first step that fails logs one error line and ends the whole chain, so
 * the tables after it are not attempted.
 */
#include "data/ConfigController.h"

#include "data/Cipher.h"
#include "data/RecordJson.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

template <class Table>
bool ConfigController::Load(const char* path, std::shared_ptr<Table>& table) {
  auto fail = [path](const char* reason) {
    engine::Log::Error("configuration table \"" + std::string(path) + "\" " + reason);
    return false;
  };
  auto text = engine::Runtime::Get().GetResources().LoadText(path);
  if (!text) return fail("is missing");
  s = std::move(*text);
  auto plain = Tool::Decrypt(s);
  if (!plain) return fail("does not decrypt with the data key");
  s = std::move(*plain);
  table = std::make_shared<Table>();
  if (!RecordJson::Parse(s, *table)) {
    // Dropping the table here keeps a partly read one from being seen through the controller's
    // public pointer.
    table.reset();
    return fail("is not a valid table");
  }
  return true;
}

bool ConfigController::Init() {
  return Load("ConfigAsset/AudioConfig", AudioConfig) &&
         Load("ConfigAsset/CheckpointConfig", CheckpointConfig) &&
         Load("ConfigAsset/LanguageConfig", LanguageConfig) &&
         Load("ConfigAsset/PictureConfig", PictureConfig);
}
