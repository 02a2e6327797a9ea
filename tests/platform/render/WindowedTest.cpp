#include "WindowedTest.h"

// Mesa and the X client libraries keep allocations until exit; they are not ours to chase.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

namespace testsupport {

std::unique_ptr<XvfbServer> WindowedTest::server_;

}  // namespace testsupport
