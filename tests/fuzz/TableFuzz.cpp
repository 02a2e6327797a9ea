// The configuration tables: the resource text is decrypted and read into the table rows.
#include "data/Entity_AudioConfig.h"
#include "data/Entity_CheckpointConfig.h"
#include "data/Entity_LanguageConfig.h"
#include "data/Entity_PictureConfig.h"
#include "tests/fuzz/RecordRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::AsStoredAndPlain(fuzzsupport::Text(data, size), [](std::string_view plain) {
    fuzzsupport::ReadsBackUnchanged<Entity_AudioConfig>(plain);
    fuzzsupport::ReadsBackUnchanged<Entity_CheckpointConfig>(plain);
    fuzzsupport::ReadsBackUnchanged<Entity_LanguageConfig>(plain);
    fuzzsupport::ReadsBackUnchanged<Entity_PictureConfig>(plain);
  });
  return 0;
}
