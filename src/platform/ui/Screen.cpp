/*
 * Finds the current run's screen through the runtime's services and keeps both stored dimensions
 * at one pixel or more.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"

namespace engine {

Screen::Screen(Runtime& /*runtime*/) {}

Screen& Screen::Current() {
  return Runtime::Get().Service<Screen>();
}

void Screen::SetSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

}  // namespace engine
