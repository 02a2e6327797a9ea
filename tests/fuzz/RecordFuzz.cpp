// Stored record values (the given records and the game's own Options): the text under a record's
// key is Base64 of encrypted JSON, read into the record and brought into its ranges.
#include "data/CheckpointData.h"
#include "data/GoodsData.h"
#include "data/Options.h"
#include "data/SetUpData.h"
#include "data/SignInData.h"
#include "tests/fuzz/RecordRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::AsStoredAndPlain(fuzzsupport::Text(data, size), [](std::string_view plain) {
    fuzzsupport::ReadsBackUnchanged<CheckpointData>(plain);
    fuzzsupport::ReadsBackUnchanged<GoodsData>(plain);
    fuzzsupport::ReadsBackUnchanged<SetUpData>(plain);
    fuzzsupport::ReadsBackUnchanged<SignInData>(plain);
    fuzzsupport::ReadsBackUnchanged<Options>(plain);
  });
  return 0;
}
