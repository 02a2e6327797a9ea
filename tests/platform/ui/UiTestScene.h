#pragma once

#include <string>

#include "platform/ui/Rect.h"
#include "tests/support/TestRuntime.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace uitest {

/// A headless runtime with the UI types registered and helpers that build UI trees in code.
class UiTest : public testsupport::RuntimeTest {
 protected:
  UiTest();

  /// A canvas object, filling its parent when it has one (with a pointer-input receiver unless
  /// `takesInput` is false).
  engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder, bool takesInput = true,
                                 engine::GameObject* parent = nullptr);
  /// A UI object under `parent` anchored at its lower-left corner, covering `rect` of the parent.
  engine::GameObject& MakeRect(const std::string& name, engine::GameObject& parent,
                               const engine::Rect& rect);
  /// MakeRect with an Image on it.
  engine::Image& MakeImage(const std::string& name, engine::GameObject& parent,
                           const engine::Rect& rect);
  static engine::RectTransform& RectOf(engine::GameObject& object);
};

}  // namespace uitest
