#pragma once

#include <string>

#include "platform/time/Routine.h"

namespace SDK {

/// An effect that repeats until stopped: its running routine and the caller's name for it.
struct SoundEffects_loop {
  engine::Routine routine;
  std::string id;
};

}  // namespace SDK
