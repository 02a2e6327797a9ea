#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "services/bridges/DesktopBridge.h"
#include "services/bridges/JingTaiLei.h"

namespace {

/// Records what reaches the Android side.
class RecordingBridge : public AndroidBridge {
 public:
  explicit RecordingBridge(bool inEditor) : inEditor_(inEditor) {}
  void ShowToast(const std::string& info) override { calls.push_back("toast " + info); }
  void ViewInPackage(const std::string& uri, const std::string& package) override {
    calls.push_back("view " + uri + " " + package);
  }
  bool InEditor() const override { return inEditor_; }

  std::vector<std::string> calls;

 private:
  bool inEditor_;
};

class JingTaiLeiTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEchoToStderr(false); }
  void TearDown() override { JingTaiLei::UseBridge(nullptr); }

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
  engine::LogCapture log;
  JingTaiLei::UseBridge(std::make_shared<DesktopBridge>(false));
  JingTaiLei::MakeToast("saved");
  JingTaiLei::RateToOther("com.example.game", "com.android.vending");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "saved"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                           "market://details?id=com.example.game in com.android.vending"));
}

}  // namespace
