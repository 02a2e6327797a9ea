/*
 * Registers the menu components, their fields, the views and the event listeners under string
 * names. Each component entry pairs a field name with a pointer to the member that holds it, which
 * lets the registry fill the members by name. Views are listed with the name of their base class,
 * and three of them have a listener. The strings repeat the class and member names letter for
 * letter, odd spellings included.
 */
#include "menus/MenusTypes.h"

#include "framework/ViewRegistry.h"
#include "menus/ChooseLevelEntity.h"
#include "menus/ChooseLevelItemEntity.h"
#include "menus/ChooseLevelView.h"
#include "menus/HaveEntity.h"
#include "menus/HelpEntity.h"
#include "menus/HelpView.h"
#include "menus/LanguageChoiceEntity.h"
#include "menus/LanguageChoiceView.h"
#include "menus/LuckDrawEntity.h"
#include "menus/LuckDrawView.h"
#include "menus/MainUIEntity.h"
#include "menus/MainUIListen.h"
#include "menus/MainUIView.h"
#include "menus/PageSwipe.h"
#include "menus/SettingsEntity.h"
#include "menus/SettingsView.h"
#include "menus/ShoppingEntity.h"
#include "menus/ShoppingListen.h"
#include "menus/ShoppingView.h"
#include "menus/SignInEntity.h"
#include "menus/SignInListen.h"
#include "menus/SignInView.h"
#include "menus/StickerEntity.h"
#include "menus/UIChangJngEntity.h"
#include "menus/UIChangJngView.h"
#include "platform/scene/ComponentRegistry.h"

// Has to run before any of these names is looked up. Renaming a member breaks the build here
// through its pointer, but the string beside it does not follow and must be kept in step by hand.
void RegisterMenusTypes() {
  using engine::ComponentRegistry;
  // The order inside buttons matters as much as the name: MainUIView binds its handlers by
  // position and pulses the button at index 5.
  ComponentRegistry::Register<MainUIEntity>("MainUIEntity")
      .Field("buttons", &MainUIEntity::buttons)
      .Field("money", &MainUIEntity::money);
  // Several names differ only by a suffix, such as guanBi and guanBi1. Where two members share a
  // type, swapping their pointers would still compile, so check each pair when editing.
  ComponentRegistry::Register<ChooseLevelEntity>("ChooseLevelEntity")
      .Field("guanBi", &ChooseLevelEntity::guanBi)
      .Field("guanBi1", &ChooseLevelEntity::guanBi1)
      .Field("item", &ChooseLevelEntity::item)
      .Field("XinXin", &ChooseLevelEntity::XinXin)
      .Field("guangGao", &ChooseLevelEntity::guangGao)
      .Field("guangGao1", &ChooseLevelEntity::guangGao1)
      .Field("guangGao_Go", &ChooseLevelEntity::guangGao_Go)
      .Field("columns", &ChooseLevelEntity::columns)
      .Field("perPage", &ChooseLevelEntity::perPage)
      .Field("spacing", &ChooseLevelEntity::spacing)
      .Field("swipe", &ChooseLevelEntity::swipe)
      .Field("previous", &ChooseLevelEntity::previous)
      .Field("next", &ChooseLevelEntity::next)
      .Field("pageMark", &ChooseLevelEntity::pageMark)
      .Field("markOn", &ChooseLevelEntity::markOn)
      .Field("markOff", &ChooseLevelEntity::markOff);
  ComponentRegistry::Register<PageSwipe>("PageSwipe")
      .Field("turnDistance", &PageSwipe::turnDistance);
  ComponentRegistry::Register<ChooseLevelItemEntity>("ChooseLevelItemEntity")
      .Field("text", &ChooseLevelItemEntity::text)
      .Field("levelName", &ChooseLevelItemEntity::levelName)
      .Field("images", &ChooseLevelItemEntity::images)
      .Field("sprites", &ChooseLevelItemEntity::sprites);
  // HelpView reads gameObjects by position: 0 holds the normal picture and 1 is the zoom panel.
  // With only one entry, the page works but zooming in shows nothing.
  ComponentRegistry::Register<HelpEntity>("HelpEntity")
      .Field("guanBi", &HelpEntity::guanBi)
      .Field("gameObjects", &HelpEntity::gameObjects)
      .Field("buttons", &HelpEntity::buttons);
  ComponentRegistry::Register<SettingsEntity>("SettingsEntity")
      .Field("guanBi", &SettingsEntity::guanBi)
      .Field("buttons", &SettingsEntity::buttons)
      .Field("gameObjects", &SettingsEntity::gameObjects);
  // LanguageChoiceView tests each of the three separately, so a row with one arrow missing still
  // steps with the other.
  ComponentRegistry::Register<LanguageChoiceEntity>("LanguageChoiceEntity")
      .Field("previous", &LanguageChoiceEntity::previous)
      .Field("next", &LanguageChoiceEntity::next)
      .Field("choice", &LanguageChoiceEntity::choice);
  // These lists depend on each other by slot number. Fewer than four sprites stop the highlight
  // from being drawn, and a slot without an amount in QianShu shows no label and pays 0. The
  // view's own counters are not registered, since they are run-time state.
  ComponentRegistry::Register<LuckDrawEntity>("LuckDrawEntity")
      .Field("ShuJu", &LuckDrawEntity::ShuJu)
      .Field("image_Sprite", &LuckDrawEntity::image_Sprite)
      .Field("DingShiQi_int", &LuckDrawEntity::DingShiQi_int)
      .Field("QianShu", &LuckDrawEntity::QianShu)
      .Field("button_Anjian", &LuckDrawEntity::button_Anjian);
  ComponentRegistry::Register<SignInEntity>("SignInEntity")
      .Field("texts", &SignInEntity::texts)
      .Field("qians", &SignInEntity::qians)
      .Field("buttons", &SignInEntity::buttons)
      .Field("gameObjects", &SignInEntity::gameObjects)
      .Field("days", &SignInEntity::days)
      .Field("statusLine", &SignInEntity::statusLine);
  // The spelling of UIChangJng is the same in the class names and in the strings here; changing it
  // in one place only would part them.
  ComponentRegistry::Register<UIChangJngEntity>("UIChangJngEntity")
      .Field("DongTaiJing", &UIChangJngEntity::DongTaiJing)
      .Field("YunDongSuDuBeiSu", &UIChangJngEntity::YunDongSuDuBeiSu)
      .Field("Qiu_transform", &UIChangJngEntity::Qiu_transform);
  ComponentRegistry::Register<ShoppingEntity>("ShoppingEntity")
      .Field("buttons", &ShoppingEntity::buttons)
      .Field("item", &ShoppingEntity::item)
      .Field("item_Sticker", &ShoppingEntity::item_Sticker)
      .Field("gameObjects", &ShoppingEntity::gameObjects)
      .Field("sprites", &ShoppingEntity::sprites)
      .Field("material", &ShoppingEntity::material)
      .Field("images", &ShoppingEntity::images)
      .Field("sliders", &ShoppingEntity::sliders)
      .Field("fScrollPages", &ShoppingEntity::fScrollPages)
      .Field("money", &ShoppingEntity::money);
  // HaveView has no entry among the views below: it is a plain class built with an entry, a style
  // and the shop. The registered id is only a starting value, as HaveView::Initial overwrites it
  // with the style's id.
  ComponentRegistry::Register<HaveEntity>("HaveEntity")
      .Field("image", &HaveEntity::image)
      .Field("button", &HaveEntity::button)
      .Field("id", &HaveEntity::id);
  ComponentRegistry::Register<StickerEntity>("StickerEntity")
      .Field("id", &StickerEntity::id)
      .Field("image", &StickerEntity::image);

  // The second string names the view's base class and must change with it: MainUIView, HelpView
  // and LuckDrawView derive from BaseActivityUI.
  ViewRegistry::RegisterView<MainUIView>("MainUIView", "BaseActivityUI");
  // A listener shares its view's name, with Listen in place of View.
  ViewRegistry::RegisterListen<MainUIListen>("MainUIListen");
  ViewRegistry::RegisterView<ChooseLevelView>("ChooseLevelView", "BaseActivityUI");
  ViewRegistry::RegisterView<HelpView>("HelpView", "BaseActivityUI");
  ViewRegistry::RegisterView<SettingsView>("SettingsView", "BaseActivityUI");
  // Derives from BaseActivity and not BaseActivityUI, being a row inside the settings page and not
  // a page of its own.
  ViewRegistry::RegisterView<LanguageChoiceView>("LanguageChoiceView", "BaseActivity");
  ViewRegistry::RegisterView<UIChangJngView>("UIChangJngView", "BaseActivity");
  ViewRegistry::RegisterView<SignInView>("SignInView", "BaseActivityUI");
  ViewRegistry::RegisterListen<SignInListen>("SignInListen");
  ViewRegistry::RegisterView<LuckDrawView>("LuckDrawView", "BaseActivityUI");
  ViewRegistry::RegisterView<ShoppingView>("ShoppingView", "BaseActivityUI");
  ViewRegistry::RegisterListen<ShoppingListen>("ShoppingListen");
}
