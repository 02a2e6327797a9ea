/*
 * Runs adverts of the local client through the facade and checks the overlay they put on screen:
 * its place above the pages, its countdown, its close button and the reward at the end. The
 * fixture loads both adverts first and places a full-screen page button below, whose click count
 * shows whether a press got through the advert. Time moves only through Frames, so each test steps
 * past a load or an advert before it checks the result.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "services/ads/AdOverlay.h"
#include "services/ads/AdsTypes.h"
#include "services/ads/LocalAdsClient.h"
#include "services/ads/TuoZhan.h"
#include "services/analytics/AnalyticsReporter.h"
#include "tests/support/TestRuntime.h"

namespace {

// At the fixture's 60 frames a second: loads take 30 frames, adverts play three seconds.
constexpr LocalAdsClient::Options kOptions{.loadDelaySeconds = 0.5f, .lengthSeconds = 3.0f};
// The page manager's highest layer (PopUp).
constexpr int kTopPageOrder = 4500;

/// A started facade on the local client with both adverts loaded, the pointer system, and a page
/// on the top layer with a button filling the screen.
class AdOverlayTest : public testsupport::RuntimeTest {
 protected:
  AdOverlayTest() {
    engine::RegisterUiComponents();
    RegisterAdsTypes();
    pointer_ = &Runtime().Service<engine::EventSystem>();
    pageButton_ = &MakeTopPageButton();
    facade_.UseClient(client_);
    facade_.ChuShi();
    // A load of 0.5 s takes 30 frames; the five extra make sure that both ready flags are set
    // before a test body starts.
    Frames(35);
  }
  // The reporter is reached through a static, so its state is cleared here instead of being
  // carried into the next test.
  ~AdOverlayTest() override { SDK::AnalyticsReporter::ResetForTests(); }

  engine::Button& MakeTopPageButton() {
    engine::GameObject& page = Scene().CreateObject("Page");
    page.AddComponent<engine::RectTransform>();
    page.AddComponent<engine::Canvas>().sortingOrder = kTopPageOrder;
    page.AddComponent<engine::GraphicRaycaster>();
    engine::GameObject& button = Scene().CreateObject("Button", &page);
    auto& rect = button.AddComponent<engine::RectTransform>();
    // Anchors in opposite corners with no size delta stretch the button over the whole page, so a
    // press at any point would hit it unless something covers it.
    rect.SetAnchorMin(glm::vec2(0.0f));
    rect.SetAnchorMax(glm::vec2(1.0f));
    rect.SetSizeDelta(glm::vec2(0.0f));
    button.AddComponent<engine::Image>();
    auto& pressable = button.AddComponent<engine::Button>();
    pressable.onClick.AddListener([this] { ++pageClicks_; });
    return pressable;
  }

  // Looks the overlay up afresh and treats an object already marked as destroyed as absent.
  // Callers get null as soon as the advert is closed, so they must ask again after a close and not
  // keep the old pointer.
  AdOverlay* Overlay() {
    engine::GameObject* object = Scene().FindRoot(AdOverlay::kObjectName);
    return object && !object->IsDestroyed() ? object->GetComponent<AdOverlay>() : nullptr;
  }
  /// Presses and releases the button as the automation's `press` does.
  void Press(const engine::Button& button) {
    // Down and up use the same point and the same pointer id, so they form one click on the
    // button. The two frames afterwards let its effects take place before the caller checks them.
    const glm::vec2 point = pointer_->PressPoint(button);
    pointer_->PointerDown(0, point);
    pointer_->PointerUp(0, point);
    Frames(2);
  }

  // These initialisers run after the base fixture is constructed and before the constructor body
  // above, which relies on the client and the facade being there.
  std::shared_ptr<LocalAdsClient> client_ = std::make_shared<LocalAdsClient>(kOptions);
  TuoZhan& facade_ = TuoZhan::Instance();
  engine::EventSystem* pointer_ = nullptr;
  engine::Button* pageButton_ = nullptr;
  int pageClicks_ = 0;
  int rewards_ = 0;
};

TEST_F(AdOverlayTest, CoversEveryPageWithItsCloseButtonOnTop) {
  // Without this check, a button that could not be pressed in the first place would make the later
  // checks meaningless.
  ASSERT_EQ(pointer_->CheckPressable(*pageButton_), engine::EventSystem::PressCheck::Pressable);
  facade_.ShowRewardVideo([this] { ++rewards_; });
  AdOverlay* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_GT(overlay->GetComponent<engine::Canvas>()->sortingOrder, kTopPageOrder);
  ASSERT_NE(overlay->closeButton.Get(), nullptr);
  EXPECT_EQ(pointer_->CheckPressable(*overlay->closeButton),
            engine::EventSystem::PressCheck::Pressable);
  EXPECT_EQ(pointer_->CheckPressable(*pageButton_), engine::EventSystem::PressCheck::Covered);
  // A press anywhere else lands on the advert, not on the page below.
  pointer_->PointerDown(0, glm::vec2(10.0f));
  pointer_->PointerUp(0, glm::vec2(10.0f));
  Frames(2);
  EXPECT_EQ(pageClicks_, 0);
  // The press neither reached the page nor closed the advert.
  EXPECT_NE(Overlay(), nullptr);
}

TEST_F(AdOverlayTest, CountdownShowsTheWholeSecondsLeft) {
  facade_.ShowRewardVideo();
  AdOverlay* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->countdown->GetText(), "3");
  // The seconds left are rounded up. After 61 frames about 1.98 s remain, shown as 2, and after
  // 121 frames about 0.98 s, shown as 1. The odd frame steps clear of the exact second.
  Frames(61);
  EXPECT_EQ(overlay->countdown->GetText(), "2");
  Frames(60);
  EXPECT_EQ(overlay->countdown->GetText(), "1");
}

TEST_F(AdOverlayTest, CloseButtonEndsTheAdvertEarly) {
  struct Case {
    const char* name;
    bool video;
  };
  for (const Case& c : {Case{"rewarded video", true}, Case{"interstitial", false}}) {
    SCOPED_TRACE(c.name);
    // Both rounds share one log, so a line found below must come from the current round.
    log_.Clear();
    ASSERT_TRUE(c.video ? facade_.rewardBasedVideo_bool.load() : facade_.interstitial_bool.load());
    if (c.video)
      facade_.ShowRewardVideo([this] { ++rewards_; });
    else
      facade_.ShowInterstitial(false);
    // The overlay is there as soon as the show call returns, without a frame in between.
    ASSERT_NE(Overlay(), nullptr);
    Press(*Overlay()->closeButton);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(client_->CloseShowing()) << "nothing is on screen any more";
    // The wait also leaves ample time for the 30-frame load of the next advert, whose flag is
    // checked below.
    Frames(200);  // Past the advert's length: a closed advert grants nothing later either.
    EXPECT_EQ(rewards_, 0);
    EXPECT_EQ(pageClicks_, 0);
    // The next advert of the kind is requested on closing and loads.
    EXPECT_TRUE(c.video ? facade_.rewardBasedVideo_bool.load() : facade_.interstitial_bool.load());
    if (!c.video) {
      EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "HandleAdClosed event received"));
    }
  }
}

TEST_F(AdOverlayTest, PlayedToItsEndTheVideoRewardsOnce) {
  facade_.ShowRewardVideo([this] { ++rewards_; });
  // Three seconds are 180 frames; the three extra let the end of the advert and its reward pass
  // through the main loop.
  Frames(3 * 60 + 3);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_EQ(rewards_, 1);
}

}  // namespace
