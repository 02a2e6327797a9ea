#include "app/automation/ScriptPointer.h"

#include <cstdio>

#include "app/automation/AutomationContext.h"
#include "app/automation/Recorder.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

void ScriptPointer::Send(Action action, glm::vec2 reference) const {
  static constexpr const char* kWords[] = {"down", "move", "up"};
  if (context_->recorder) {
    char line[96];
    std::snprintf(line, sizeof line, "pointer %s %.9g %.9g", kWords[int(action)], reference.x,
                  reference.y);
    context_->recorder->Add(line);
  }
  glm::vec2 point = engine::CanvasScaler::ReferenceToScreen(engine::Screen::Current(), reference);
  // Through the input devices, as the mouse comes: widgets that follow the first pointer (the
  // paged lists) see the script's pointer as they see a finger.
  auto& input = context_->runtime.Service<engine::Input>();
  if (action == Action::Down) input.PointerDown(0, point);
  if (action == Action::Move) input.PointerMove(0, point);
  if (action == Action::Up) input.PointerUp(0, point);
}

glm::vec2 ScriptPointer::ToReference(glm::vec2 screenPoint) {
  return engine::CanvasScaler::ScreenToReference(engine::Screen::Current(), screenPoint);
}
