/*
 * Checks the calls that JingTaiLei passes on to an AndroidBridge, first with a bridge that records
 * them and then with the DesktopBridge, which writes log lines and shows toasts in the scene.
 * UseBridge selects the bridge for the static calls that follow, so each test sets one before it
 * calls anything else. The last test follows a desktop toast through its whole life: replacement
 * by a newer one, its place above a page, and its removal after a set time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "services/bridges/BridgesTypes.h"
#include "services/bridges/DesktopBridge.h"
#include "services/bridges/JingTaiLei.h"
#include "services/bridges/ToastOverlay.h"
#include "tests/support/TestRuntime.h"

namespace {

/// Records what reaches the Android side.
class RecordingBridge : public AndroidBridge {
 public:
  explicit RecordingBridge(bool inEditor) : inEditor_(inEditor) {}
  void ShowToast(const std::string& info) override { calls.push_back("toast " + info); }
  // Records the call whatever InEditor says, so an empty list in the editor case means that
  // JingTaiLei held the call back itself.
  void ViewInPackage(const std::string& uri, const std::string& package) override {
    calls.push_back("view " + uri + " " + package);
  }
  bool InEditor() const override { return inEditor_; }

  std::vector<std::string> calls;

 private:
  bool inEditor_;
};

class JingTaiLeiTest : public testsupport::RuntimeTest {
 protected:
  JingTaiLeiTest() {
    // Component types are registered before a test body runs, since the toast test builds its page
    // from them and looks them up again.
    engine::RegisterUiComponents();
    RegisterBridgesTypes();
  }
  // The bridge is set through a static call and would otherwise carry over into the next test.
  void TearDown() override { JingTaiLei::UseBridge(nullptr); }

  // The test keeps a reference of its own to the bridge, so it can read the calls after JingTaiLei
  // has used it.
  std::shared_ptr<RecordingBridge> Use(bool inEditor) {
    auto bridge = std::make_shared<RecordingBridge>(inEditor);
    JingTaiLei::UseBridge(bridge);
    return bridge;
  }
};

TEST_F(JingTaiLeiTest, StoreLinksOpenOnDevicesOnly) {
  struct Case {
    const char* name;
    bool inEditor;
    std::vector<std::string> expected;
  };
  for (const Case& c :
       {Case{"device", false, {"view market://details?id=com.example.game com.taptap"}},
        Case{"editor", true, {}}}) {
    SCOPED_TRACE(c.name);
    auto bridge = Use(c.inEditor);
    // Only the app's package name is passed in; the market URI and the store package in the
    // expected line are added by JingTaiLei.
    JingTaiLei::OpenAppStore("com.example.game");
    EXPECT_EQ(bridge->calls, c.expected);
  }
}

TEST_F(JingTaiLeiTest, ToastsShowEvenInTheEditor) {
  auto bridge = Use(true);
  JingTaiLei::MakeToast("你好");
  EXPECT_EQ(bridge->calls, std::vector<std::string>{"toast 你好"});
}

TEST_F(JingTaiLeiTest, DesktopBridgeLogsToastsAndLinks) {
  JingTaiLei::UseBridge(std::make_shared<DesktopBridge>(false));
  JingTaiLei::MakeToast("saved");
  JingTaiLei::RateToOther("com.example.game", "com.android.vending");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "saved"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info,
                            "market://details?id=com.example.game in com.android.vending"));
}

/// The live toasts' texts, oldest first.
std::vector<std::string> ToastTexts(engine::Scene& scene) {
  std::vector<std::string> texts;
  // Roots marked as destroyed are left out, so a replaced toast that is still listed does not
  // count as live. A toast must have a Text somewhere in its tree, as the result is dereferenced
  // unchecked.
  for (const auto& root : scene.Roots())
    if (root->Name() == ToastOverlay::kObjectName && !root->IsDestroyed())
      texts.push_back(root->GetComponentInChildren<engine::Text>()->GetText());
  return texts;
}

TEST_F(JingTaiLeiTest, DesktopToastIsAShortMessageOverEveryPage) {
  // A page on the page manager's top layer (PopUp, 4500) with a small button where toasts show,
  // centred 220 reference pixels above the bottom edge.
  engine::GameObject& page = Scene().CreateObject("Page");
  page.AddComponent<engine::RectTransform>();
  page.AddComponent<engine::Canvas>().sortingOrder = 4500;
  page.AddComponent<engine::GraphicRaycaster>();
  engine::GameObject& buttonObject = Scene().CreateObject("Button", &page);
  auto& rect = buttonObject.AddComponent<engine::RectTransform>();
  // Both anchors sit at the middle of the bottom edge, so the position counts from there: with a
  // height of 40 the button spans 200 to 240 units above the edge.
  rect.SetAnchorMin(glm::vec2(0.5f, 0.0f));
  rect.SetAnchorMax(glm::vec2(0.5f, 0.0f));
  rect.SetAnchoredPosition(glm::vec2(0.0f, 220.0f));
  rect.SetSizeDelta(glm::vec2(100.0f, 40.0f));
  buttonObject.AddComponent<engine::Image>();
  auto& button = buttonObject.AddComponent<engine::Button>();
  auto& pointer = Runtime().Service<engine::EventSystem>();

  JingTaiLei::UseBridge(std::make_shared<DesktopBridge>(false));
  JingTaiLei::MakeToast("first");
  JingTaiLei::MakeToast("已保存");
  EXPECT_EQ(ToastTexts(Scene()), std::vector<std::string>{"已保存"}) << "the newest replaces";
  engine::GameObject* toast = Scene().FindRoot(ToastOverlay::kObjectName);
  ASSERT_NE(toast, nullptr);
  EXPECT_GT(toast->GetComponent<engine::Canvas>()->sortingOrder, 4500);
  // Drawn over the page, yet presses go through to it.
  EXPECT_EQ(pointer.CheckPressable(button), engine::EventSystem::PressCheck::Pressable);

  // At 60 frames a second this stops 5 frames before the toast's time is up; the 10 frames after
  // it end about 5 frames past it. The margin on both sides keeps the test independent of the
  // exact frame of removal.
  Frames(int(ToastOverlay::kSeconds * 60) - 5);
  EXPECT_EQ(ToastTexts(Scene()).size(), 1u);
  Frames(10);
  EXPECT_TRUE(ToastTexts(Scene()).empty());
}

}  // namespace
