/*
 * Runs each setter through Apply, which compares Paused() before and after the change and notifies
 * only on a difference, so minimising and then losing focus reports one pause.
 */
#include "platform/window/AppLifecycle.h"

namespace engine {

template <class Change>
void AppLifecycle::Apply(Change&& change) {
  bool before = Paused();
  change();
  if (Paused() != before) notify_(Paused());
}

void AppLifecycle::SetMinimised(bool minimised) {
  Apply([&] { minimised_ = minimised; });
}

void AppLifecycle::SetFocused(bool focused) {
  Apply([&] { focused_ = focused; });
}

void AppLifecycle::SetInBackground(bool background) {
  Apply([&] { background_ = background; });
}

}  // namespace engine
