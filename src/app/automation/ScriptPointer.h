#pragma once

#include <glm/vec2.hpp>

struct AutomationContext;

/// The script's single pointer (pointer 0): sends its events through the input devices, as the
/// mouse does, in reference-screen coordinates and records each one for a replay.
class ScriptPointer {
 public:
  enum class Action { Down, Move, Up };

  explicit ScriptPointer(AutomationContext& context) : context_(&context) {}

  void Send(Action action, glm::vec2 reference) const;
  /// A screen point in reference-screen coordinates.
  static glm::vec2 ToReference(glm::vec2 screenPoint);

 private:
  AutomationContext* context_;
};
