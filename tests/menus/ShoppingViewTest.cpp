/*
 * Checks the shop from the player's side: buying, deleting and previewing ball styles. Each case
 * first writes the shared goods record with Own, then opens the page from the main menu, so that
 * the page builds its entries from that record. Button handlers and published messages then drive
 * the page, and frames run so that its lists and slides settle. Results are read back from the
 * record, the page and the ball's material, which the page and the tests share.
 */
#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "data/BallMaterial.h"
#include "data/GoodsData.h"
#include "data/PlayerPrefsSaveKey.h"
#include "framework/PublishSubscribeSystem.h"
#include "menus/HaveEntity.h"
#include "menus/MainUIView.h"
#include "menus/ShoppingEntity.h"
#include "menus/ShoppingView.h"
#include "pagekit/TipsEntity.h"
#include "pagekit/TipsView.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/menus/MenusTest.h"
#include "widgets/FScrollItem.h"
#include "widgets/FScrollPage.h"

namespace {

using Style = GoodsData::ColorSetting;

// The values index the page's button list through Press, so their order must match that list:
// kToggle is 0 and kBuy is 6.
enum Button { kToggle, kOpenBox, kCloseBox, kClose, kCancel, kConfirm, kBuy };

/// The shop opened from the main menu on a goods record the test sets up first.
class ShoppingViewTest : public menustest::MenusTest {
 protected:
  /// Owns styles 0..`last` (style i has colour (i/10, 0, 0, 1) and picture 1), selects
  /// `selected` and has `money` coins.
  static void Own(int last, int selected, int money) {
    GoodsData& goods = GoodsData::Instance();
    // Replaces the whole list, so a case that calls Own in a loop inherits no styles from the
    // round before.
    goods.colorSettings.emplace();
    for (int id = 0; id <= last; ++id)
      goods.colorSettings->emplace_back(id, 0.2f, 0.0f, glm::vec4(id / 10.0f, 0, 0, 1), 1);
    // Holds the highest id given out, not the number of styles: Own(2, ...) makes three styles and
    // sets 2, so the next one bought gets id 3.
    goods.colorSettingCount = last;
    goods.skinChanging = selected;
    goods.Money = money;
  }
  ShoppingView& Open() {
    View<MainUIView>()->ShangCheng();
    Seconds(0.5f);  // the lists lay out and settle
    return *View<ShoppingView>();
  }
  // Looked up through the live page at each call, so a shop page must exist; View gives nullptr
  // otherwise.
  ShoppingEntity& Entity() { return *View<ShoppingView>()->Entity; }
  void Press(Button button) { Entity().buttons.at(button)->onClick.Invoke(); }
  // Index 1 is the purchase dialog; index 0 is the colour box.
  engine::GameObject& Dialog() { return *Entity().gameObjects.at(1); }
  std::string DialogText() {
    return Dialog().FindPath("Text")->GetComponent<engine::Text>()->GetText();
  }
  static engine::Material& Ball() { return *BallMaterial::Load(); }
  static std::vector<int> StyleIds() {
    std::vector<int> ids;
    for (const Style& style : *GoodsData::Instance().colorSettings) ids.push_back(style.id);
    return ids;
  }
  /// The id of the owned style centred in list 0.
  int CentredStyle() {
    // The list knows its centred entry by item number, not by style id, so the entry carrying that
    // number is searched for and its style id returned. -1 means no entry matched.
    FScrollPage::FScrollPage& list = *Entity().fScrollPages.at(0);
    for (const auto& view : View<ShoppingView>()->haveViews) {
      engine::GameObject& entry = view->Entity->GetGameObject();
      if (entry.GetComponent<FScrollPage::FScrollItem>()->ItemID == list.GetNowItemID())
        return view->Entity->id;
    }
    return -1;
  }
  void Delete(int id) {
    // Returns right after the click, because the deletion takes an entry out of the list this loop
    // walks.
    for (const auto& view : View<ShoppingView>()->haveViews)
      if (view->colorSetting.id == id) return view->Entity->button->onClick.Invoke();
    ADD_FAILURE() << "no entry for style " << id;
  }
};

TEST_F(ShoppingViewTest, FiftyCoinsBuyTheBallAsComposedAndSelectIt) {
  Own(2, 1, 50);
  ShoppingView& shop = Open();
  EXPECT_EQ(CentredStyle(), 1);
  Press(kOpenBox);
  Seconds(0.2f);
  shop.JinShu(0.7f);
  shop.Pinghua(0.9f);
  shop.MapChanging(2);
  // The purchase reads the colour from the material itself; metallic, gloss and picture went in
  // through the three page methods above.
  Ball().color = glm::vec4(0.1f, 0.8f, 0.3f, 1.0f);

  Press(kBuy);
  EXPECT_TRUE(Dialog().ActiveSelf());
  EXPECT_EQ(DialogText(), "Pay 50 coins?");
  Press(kConfirm);
  Seconds(0.5f);

  GoodsData& goods = GoodsData::Instance();
  EXPECT_EQ(goods.Money, 0);
  EXPECT_EQ(goods.colorSettingCount, 3);
  EXPECT_EQ(goods.skinChanging, 3);
  ASSERT_EQ(StyleIds(), (std::vector<int>{0, 1, 2, 3}));
  const Style& bought = goods.colorSettings->back();
  EXPECT_FLOAT_EQ(bought._Metallic, 0.7f);
  EXPECT_FLOAT_EQ(bought._Glossiness, 0.9f);
  EXPECT_EQ(bought.color, glm::vec4(0.1f, 0.8f, 0.3f, 1.0f));
  EXPECT_EQ(bought.picture, 2);
  EXPECT_FALSE(Dialog().ActiveSelf());
  EXPECT_EQ(CentredStyle(), 3);
  EXPECT_EQ(Entity().money->GetText(), "0");
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ShoppingViewTest, FortyNineCoinsShowTextTwentyThreeAndKeepTheDialogOpen) {
  Own(0, 0, 49);
  Open();
  Press(kBuy);
  // 49 coins are one short of the price, so confirming must leave money, styles and the id counter
  // as they were.
  Press(kConfirm);
  EXPECT_TRUE(Dialog().ActiveSelf());
  auto tips = View<TipsView>();
  ASSERT_TRUE(tips);
  EXPECT_EQ(tips->Entity->t->GetText(), "Short of coins");
  GoodsData& goods = GoodsData::Instance();
  EXPECT_EQ(goods.Money, 49);
  EXPECT_EQ(StyleIds(), (std::vector<int>{0}));
  EXPECT_EQ(goods.colorSettingCount, 0);
}

TEST_F(ShoppingViewTest, CancellingKeepsThePriceForTheNextPurchase) {
  Own(0, 0, 100);
  Open();
  Press(kBuy);
  Press(kCancel);
  EXPECT_FALSE(Dialog().ActiveSelf());
  Press(kBuy);
  EXPECT_EQ(DialogText(), "Pay 50 coins?");
  // One purchase out of 100 coins leaves 50, which also shows that the cancelled one took nothing.
  Press(kConfirm);
  EXPECT_EQ(GoodsData::Instance().Money, 50);
}

TEST_F(ShoppingViewTest, DeletingFallsBackToStyleZeroOnlyWhenTheSelectedOneGoes) {
  struct Case {
    const char* name;
    int selected;
    int deleted;
    int selectedAfter;
  };
  const Case cases[] = {
      {"an unselected style", 2, 1, 2},
      {"the selected style", 2, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closes the page left open by the previous round, so that the next Open starts from the menu
    // again.
    BaseActivityUI::Hide<ShoppingView>();
    Own(3, c.selected, 0);
    ShoppingView& shop = Open();
    shop.Update_item();  // a page reused from the last case shows the record it now has
    Seconds(0.5f);
    Delete(c.deleted);
    Seconds(0.5f);
    EXPECT_EQ(GoodsData::Instance().skinChanging, c.selectedAfter);
    EXPECT_EQ(StyleIds().size(), 3u);
    EXPECT_EQ(shop.haveViews.size(), 3u);
    EXPECT_EQ(CentredStyle(), c.selectedAfter);
    // Own gives style i the red value i/10, so the ball must show 0.2 while style 2 stays selected
    // and 0 after the fall back to style 0.
    EXPECT_EQ(Ball().color, glm::vec4(c.selectedAfter / 10.0f, 0, 0, 1));
  }
  EXPECT_FALSE(
      View<ShoppingView>()->haveViews.front()->Entity->button->GetGameObject().ActiveSelf())
      << "style 0 cannot be deleted";
}

TEST_F(ShoppingViewTest, StyleIdsAreNeverReused) {
  Own(3, 0, 50);
  ShoppingView& shop = Open();
  Delete(3);
  Seconds(0.2f);
  EXPECT_EQ(StyleIds(), (std::vector<int>{0, 1, 2}));
  // Buys without the dialog. The id counter stayed at 3 when style 3 was deleted, so the new style
  // gets 4 and not the freed 3.
  shop.GouMai();
  EXPECT_EQ(StyleIds(), (std::vector<int>{0, 1, 2, 4}));
  EXPECT_EQ(GoodsData::Instance().skinChanging, 4);
}

TEST_F(ShoppingViewTest, TheNoTextureChoiceClearsTheBallsTextureAndIsStored) {
  Own(0, 0, 50);
  ShoppingView& shop = Open();
  ASSERT_NE(Ball().mainTexture, nullptr) << "style 0 wears picture 1";
  // The message carries the picture number; 0 stands for no texture, and the purchase below must
  // store it as such.
  PublishSubscribeSystem::Instance().Publish(PlayerPrefsSaveKey::MapChanging, {std::int32_t(0)});
  EXPECT_EQ(shop.skinId, 0);
  EXPECT_EQ(Ball().mainTexture, nullptr);
  shop.GouMai();
  EXPECT_EQ(GoodsData::Instance().colorSettings->back().picture, 0);
}

TEST_F(ShoppingViewTest, TheSidePanelToggleIgnoresPressesWhileItMoves) {
  Own(0, 0, 0);
  Open();
  // The toggle sits directly on the panel it moves, so its parent is the panel. The anchored x
  // runs between 400 when out and 0 when in.
  auto& panel = static_cast<engine::RectTransform&>(
      Entity().buttons.at(kToggle)->GetGameObject().Parent()->GetTransform());
  auto& icon = *Entity().buttons.at(kToggle)->GetGameObject().GetComponent<engine::Image>();
  ASSERT_EQ(panel.AnchoredPosition().x, 400.0f) << "the panel starts out";
  Press(kToggle);
  EXPECT_EQ(icon.sprite, Entity().sprites.at(0));
  Seconds(0.25f);
  const float halfway = panel.AnchoredPosition().x;
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 400.0f);
  Press(kToggle);  // still moving: nothing
  // An accepted press swaps the icon at once, so an unchanged icon shows that this press was
  // dropped.
  EXPECT_EQ(icon.sprite, Entity().sprites.at(0));
  Seconds(0.5f);
  EXPECT_EQ(panel.AnchoredPosition().x, 0.0f);
  Press(kToggle);
  EXPECT_EQ(icon.sprite, Entity().sprites.at(1));
  Seconds(0.6f);
  EXPECT_EQ(panel.AnchoredPosition().x, 400.0f);
}

TEST_F(ShoppingViewTest, ClosingTheColourBoxOrTheShopPutsTheSelectedStyleBack) {
  Own(1, 1, 0);
  Open();
  // The order matters: closing the colour box leaves the shop page in place, while kClose ends it
  // and so comes last.
  for (Button close : {kCloseBox, kClose}) {
    SCOPED_TRACE(close == kCloseBox ? "colour box" : "shop");
    if (close == kClose) View<MainUIView>()->ShangCheng();
    Press(kOpenBox);
    Seconds(0.2f);
    // The picked colour must be in the image before the message goes out, since the message itself
    // carries no colour.
    Entity().images.at(0)->color = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    PublishSubscribeSystem::Instance().Publish(PlayerPrefsSaveKey::ColorChanging);
    EXPECT_EQ(Ball().color, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f)) << "the pick shows on the ball";
    Press(close);
    EXPECT_EQ(Ball().color, glm::vec4(0.1f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(Entity().gameObjects.at(0)->ActiveSelf());
    EXPECT_TRUE(Entity().buttons.at(kOpenBox)->GetGameObject().ActiveSelf());
  }
  EXPECT_TRUE(Page<MainUIView>()->ActiveSelf());
}

TEST_F(ShoppingViewTest, ClosedShopGoesAfterFiveSeconds) {
  Own(0, 0, 0);
  Open();
  Press(kClose);
  EXPECT_FALSE(Page<ShoppingView>()->ActiveSelf());
  // 4.9 s and then 5.1 s after closing bracket the five-second limit. Page also finds hidden
  // pages, so nullptr means the page is really gone.
  Seconds(4.9f);
  EXPECT_NE(Page<ShoppingView>(), nullptr);
  Seconds(0.2f);
  EXPECT_EQ(Page<ShoppingView>(), nullptr);
}

}  // namespace
