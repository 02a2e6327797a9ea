#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/FrameworkTypes.h"
#include "framework/MyAction.h"
#include "framework/PublishSubscribeSystem.h"
#include "platform/input/Input.h"
#include "tests/platform/ui/UiTestScene.h"
#include "widgets/WidgetsTypes.h"

namespace widgetstest {

/// A headless UI runtime with the widgets registered, a fresh event bus, and a journal of the
/// bus events the widgets publish ("SkinChanging 12", "ColorChanging").
class WidgetsTest : public uitest::UiTest {
 protected:
  WidgetsTest() {
    ResetFrameworkStateForTests();
    RegisterWidgetsTypes();
    for (const char* name : {"SkinChanging", "MapChanging"})
      Bus().Subscribe(name, MyAction<std::int32_t>([this, name](std::int32_t id) {
                        published_.push_back(std::string(name) + " " + std::to_string(id));
                      }));
    Bus().Subscribe("ColorChanging", MyAction<>([this] { published_.push_back("ColorChanging"); }));
  }
  ~WidgetsTest() override { ResetFrameworkStateForTests(); }

  static PublishSubscribeSystem& Bus() { return PublishSubscribeSystem::Instance(); }
  engine::Input& Pointer() { return Runtime().Service<engine::Input>(); }
  /// Screen pixels of a reference point: the headless 1280x720 screen shows the 1920x1080
  /// reference frame at 2/3.
  static glm::vec2 Screen(glm::vec2 reference) { return reference * (2.0f / 3.0f); }

  std::vector<std::string> published_;
};

}  // namespace widgetstest
