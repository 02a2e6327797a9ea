#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/runtime/Runtime.h"

namespace fuzzsupport {

/// The fuzz input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// A headless runtime over empty content and user data folders of its own, made on first use and
/// kept for the whole run (a fuzz run is one process); the log stays quiet.
engine::Runtime& SharedRuntime();

/// Stops the run when a decoder broke a promise of its own (a round trip that changed the value).
[[noreturn]] inline void Broken() {
  __builtin_trap();
}

}  // namespace fuzzsupport
