/*
 * Builds a handler's log name from its argument count; an empty handler has none to show.
 */
#include "framework/MyAction.h"

std::string AnyAction::TextForm() const {
  if (!target_) return "MyAction";
  return "MyAction<" + std::to_string(target_->Arity()) + ">";
}
