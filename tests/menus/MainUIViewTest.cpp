/*
 * Checks the main menu by pressing its buttons and looking at the page that appears and at what
 * becomes of the menu. Ordinary pages open on the layer above and leave the menu showing, while
 * the shop shares the menu's layer and hides it. The remaining tests cover the coin text, which
 * changes on a published event, and the pulse of the lucky draw button, which lives only as long
 * as the menu is shown.
 */
#include <gtest/gtest.h>

#include "data/GoodsData.h"
#include "data/PlayerPrefsSaveKey.h"
#include "framework/PublishSubscribeSystem.h"
#include "menus/ChooseLevelView.h"
#include "menus/HelpView.h"
#include "menus/LuckDrawView.h"
#include "menus/MainUIEntity.h"
#include "menus/MainUIView.h"
#include "menus/SettingsView.h"
#include "menus/ShoppingEntity.h"
#include "menus/ShoppingView.h"
#include "menus/SignInView.h"
#include "platform/scene/Transform.h"
#include "tests/menus/MenusTest.h"

namespace {

using UIType = BaseActivityUI::UIType;

class MainUIViewTest : public menustest::MenusTest {
 protected:
  MainUIView& Menu() { return *View<MainUIView>(); }
  void Press(std::size_t button) { Menu().Entity->buttons.at(button)->onClick.Invoke(); }
  float LuckDrawScale() {
    return Menu().Entity->buttons.at(5)->GetGameObject().GetTransform().LocalScale().x;
  }
};

TEST_F(MainUIViewTest, EachButtonOpensItsPageOnTheNormalLayer) {
  struct Case {
    std::size_t button;
    const char* page;
    // A pointer to the fixture's page lookup for one view type, so that a row of the table can
    // carry a type.
    engine::GameObject* (MainUIViewTest::*find)();
  };
  const Case cases[] = {
      {0, "sign-in", &MainUIViewTest::Page<SignInView>},
      {2, "help", &MainUIViewTest::Page<HelpView>},
      {3, "settings", &MainUIViewTest::Page<SettingsView>},
      {4, "level select", &MainUIViewTest::Page<ChooseLevelView>},
      {5, "lucky draw", &MainUIViewTest::Page<LuckDrawView>},
  };
  // The pages are not closed between rows, so each one opens with the earlier ones still there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Press(c.button);
    engine::GameObject* page = (this->*c.find)();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->ActiveInHierarchy());
    EXPECT_EQ(BaseActivityUI::LayerOf(*page), UIType::Normal);
    EXPECT_TRUE(Page<MainUIView>()->ActiveSelf()) << "the menu stays under the page";
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MainUIViewTest, TheShopTakesTheMenusPlaceAndGivesItBack) {
  Press(1);
  ASSERT_NE(Page<ShoppingView>(), nullptr);
  EXPECT_EQ(BaseActivityUI::LayerOf(*Page<ShoppingView>()), UIType::BaseRoot);
  EXPECT_FALSE(Page<MainUIView>()->ActiveSelf());

  // Button 3 of the shop leads back to the menu.
  Page<ShoppingView>()->GetComponent<ShoppingEntity>()->buttons.at(3)->onClick.Invoke();
  EXPECT_TRUE(Page<MainUIView>()->ActiveSelf());
  EXPECT_FALSE(Page<ShoppingView>()->ActiveSelf());
}

TEST_F(MainUIViewTest, CoinTextFollowsTheBalanceOnMoney) {
  const engine::Text& money = *Menu().Entity->money;
  EXPECT_EQ(money.GetText(), "0");
  GoodsData::Instance().Money = 1250;
  // Writing the balance publishes nothing, so code that changes it has to publish the Money event
  // as well.
  EXPECT_EQ(money.GetText(), "0") << "only the event refreshes it";
  PublishSubscribeSystem::Instance().Publish(PlayerPrefsSaveKey::Money);
  EXPECT_EQ(money.GetText(), "1250");
}

TEST_F(MainUIViewTest, LuckyDrawButtonPulsesOnlyWhileTheMenuIsShown) {
  // A yoyo between 1 and 1.2 with one-second cycles: above 1 between cycles, back near 1 at 2 s.
  Seconds(0.5f);
  const float half = LuckDrawScale();
  EXPECT_GT(half, 1.05f);
  EXPECT_LT(half, 1.2f);
  Seconds(0.5f);
  // One second is the peak of the yoyo, and two seconds bring it back to where it began.
  EXPECT_NEAR(LuckDrawScale(), 1.2f, 0.01f);
  Seconds(1.0f);
  EXPECT_NEAR(LuckDrawScale(), 1.0f, 0.01f);
  // Stops half way up a new cycle, so the frozen size differs from 1 and the reset at the next
  // showing can be told from a pulse that merely stayed put.
  Seconds(0.5f);

  Press(1);  // to the shop: the menu is hidden
  const float frozen = LuckDrawScale();
  Seconds(0.5f);
  EXPECT_EQ(LuckDrawScale(), frozen) << "the pulse is killed with the menu";
  EXPECT_FALSE(Menu().tweener);

  Page<ShoppingView>()->GetComponent<ShoppingEntity>()->buttons.at(3)->onClick.Invoke();
  EXPECT_EQ(LuckDrawScale(), 1.0f) << "each showing starts from the normal size";
  Seconds(0.5f);
  EXPECT_GT(LuckDrawScale(), 1.05f);
}

}  // namespace
