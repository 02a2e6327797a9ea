// Network-time replies: any bytes from the server give a time or none, never a crash.
#include <span>

#include "services/time/NetworkTime.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Tool::TimeOfReply(std::span<const std::uint8_t>(data, size));
  return 0;
}
