/*
 * Gives a tween core a numbered loop id when it is constructed; AddLoop and RemoveLoop pass that
 * same id to the scheduler, so both refer to the same loop.
 */
#include "framework/tween/DyCore.h"

#include <atomic>

#include "framework/Administration_Update.h"
#include "platform/runtime/Runtime.h"

namespace Dy {
namespace {

std::uint64_t NextCoreNumber() {
  static std::atomic<std::uint64_t> next{1};
  // Numbers start at 1, and the atomic increment keeps concurrent calls from getting the same one.
  return next++;
}

}  // namespace

DyCoreBase::DyCoreBase() : loopId_(std::to_string(NextCoreNumber())) {}

float DyCoreBase::Now() {
  return float(engine::Runtime::Get().GetClock().Time());
}

void DyCoreBase::AddLoop(std::function<void()> step) const {
  SDK::Administration_Update::Instance().Add_Late(std::move(step), loopId_);
}

void DyCoreBase::RemoveLoop() const {
  SDK::Administration_Update::Instance().Stop_Late(loopId_);
}

}  // namespace Dy
