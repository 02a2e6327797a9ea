/*
 * Drives the in-game HUD through the events and buttons a player would cause: coins arrive as
 * published messages, the mode and pause buttons are pressed through their click events. The tests
 * then read the visible text, bar, icon and joystick along with the play flag and the pages
 * opened. Every level needs five coins, so each coin is worth a fifth of the bar.
 */
#include <gtest/gtest.h>

#include "data/SetUpData.h"
#include "framework/PublishSubscribeSystem.h"
#include "gameplay/clock/GameTimeView.h"
#include "gameplay/pages/CompleteView.h"
#include "gameplay/pages/GameUIEntity.h"
#include "gameplay/pages/GameUIView.h"
#include "gameplay/pages/SuspendView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/gameplay/pages/PagesFixture.h"

namespace pagestest {
namespace {

class GameUIViewTest : public PagesTest {
 protected:
  GameUIViewTest() {
    Entity_CheckpointConfig::Param row;
    row.TotalCoins = 5;
    Levels(3, row);
  }
  // Announces a coin by message, so the HUD has to be open and subscribed for it to count.
  static void Coin() { PublishSubscribeSystem::Instance().Publish("TotalCoins"); }
};

TEST_F(GameUIViewTest, CountsCoinsAndWinsAtTheLevelsTotal) {
  engine::GameObject& hud = *StartAttempt(2);
  // Opening an attempt does not count as playing, so the flag is raised by hand; its fall after
  // the fifth coin then shows that the victory stopped play.
  GameTimeView::kaiShiYouXi = true;
  EXPECT_EQ(ViewOf<GameUIView>()->id, 2);
  EXPECT_EQ(On<engine::Text>(hud, "Coins").GetText(), "0");
  // The fixture's template gives the bar a fill of 0.5, so a zero here shows that the view itself
  // resets it.
  EXPECT_FLOAT_EQ(On<engine::Image>(hud, "Bar").FillAmount(), 0.0f);

  for (int coin = 1; coin <= 4; ++coin) Coin();
  EXPECT_EQ(On<engine::Text>(hud, "Coins").GetText(), "4");
  // Four of five coins: 4 / 5 = 0.8.
  EXPECT_FLOAT_EQ(On<engine::Image>(hud, "Bar").FillAmount(), 0.8f);
  EXPECT_TRUE(GameTimeView::kaiShiYouXi) << "four coins of five do not win";
  EXPECT_FALSE(Shown<CompleteView>());
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Info, "胜利"));

  Coin();
  EXPECT_EQ(On<engine::Text>(hud, "Coins").GetText(), "5");
  EXPECT_FLOAT_EQ(On<engine::Image>(hud, "Bar").FillAmount(), 1.0f);
  EXPECT_FALSE(GameTimeView::kaiShiYouXi);
  ASSERT_TRUE(Shown<CompleteView>());
  EXPECT_EQ(BaseActivityUI::LayerOf(*PageOf<CompleteView>()), BaseActivityUI::UIType::Normal);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "胜利"));
}

TEST_F(GameUIViewTest, EachAttemptCountsFromZero) {
  StartAttempt(1);
  Coin();
  Coin();
  CloseAttempt();
  engine::GameObject& hud = *StartAttempt(1);
  // Two coins were counted in the closed attempt. A leftover count would make the next coin show
  // 3, and a surviving second subscription could count it twice.
  EXPECT_EQ(ViewOf<GameUIView>()->totalCoins, 0.0f);
  Coin();
  EXPECT_EQ(On<engine::Text>(hud, "Coins").GetText(), "1");
}

TEST_F(GameUIViewTest, ModeToggleSwitchesIconAndJoystickAndCalibratesOnlyForTheJoystick) {
  engine::GameObject& hud = *StartAttempt(1);
  // Subscribes after the attempt has opened, so a calibration sent while opening is not counted.
  const auto calibrations = Count("GravityInduction");
  auto& icon = On<engine::Image>(Child(hud, "Mode"), "Image");
  const auto& sprites = hud.GetComponent<GameUIEntity>()->sprites;
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(icon.sprite, sprites[0]) << "joystick mode by default";
  EXPECT_TRUE(Child(hud, "Joystick").ActiveSelf());

  struct Step {
    const char* name;
    bool joystick;
    int calibrations;
  };
  // The count runs on over both presses: it stays 0 on going to tilt and becomes 1 on coming back
  // to the joystick.
  for (const Step& step : {Step{"to tilt", false, 0}, Step{"back to joystick", true, 1}}) {
    SCOPED_TRACE(step.name);
    Press(hud, "Mode");
    EXPECT_EQ(Data<SetUpData>::Instance().YaoGan, step.joystick);
    EXPECT_EQ(icon.sprite, sprites[step.joystick ? 0 : 1]);
    EXPECT_EQ(Child(hud, "Joystick").ActiveSelf(), step.joystick);
    EXPECT_EQ(*calibrations, step.calibrations);
  }
}

TEST_F(GameUIViewTest, PauseButtonOpensThePausePage) {
  engine::GameObject& hud = *StartAttempt(1);
  GameTimeView::kaiShiYouXi = true;
  Press(hud, "Pause");
  ASSERT_TRUE(Shown<SuspendView>());
  EXPECT_EQ(BaseActivityUI::LayerOf(*PageOf<SuspendView>()), BaseActivityUI::UIType::Normal);
  EXPECT_FALSE(GameTimeView::kaiShiYouXi);
}

}  // namespace
}  // namespace pagestest
