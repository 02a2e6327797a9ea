#pragma once

#include <string>

#include "framework/MyAction.h"

/// Receipt of one subscription on the event bus.
struct ReceiptInfo {
  std::string name_;
  AnyAction delegate_;
};
