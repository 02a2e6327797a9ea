/*
 * Shows the coin balance and opens the other pages from six buttons. Enabling the menu refreshes
 * the balance and starts the lucky-draw button's pulse; disabling it ends the pulse. Most pages
 * open without hiding the menu, but the shop replaces it.
 */
#include "menus/MainUIView.h"

#include <string>

#include "data/GoodsData.h"
#include "framework/tween/Dynamic_Transform.h"
#include "menus/ChooseLevelView.h"
#include "menus/HelpView.h"
#include "menus/LuckDrawView.h"
#include "menus/MainUIEntity.h"
#include "menus/SettingsView.h"
#include "menus/ShoppingView.h"
#include "menus/SignInView.h"
#include "pagekit/PageButtons.h"
#include "platform/scene/GameObject.h"

namespace {

// Must match the place of ChouJiang in the handler list bound in OnCreated.
constexpr std::size_t kLuckDrawButton = 5;

}  // namespace

void MainUIView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<MainUIEntity>());
  if (!Entity) return;
  BindButtons(Entity->buttons,
              {[this] { HuoDong(); }, [this] { ShangCheng(); }, [this] { BangZhu(); },
               [this] { SheZi(); }, [this] { GuanQiu(); }, [this] { ChouJiang(); }});
}

void MainUIView::OnEnabled() {
  // Read again at each showing, as the balance may have changed while the menu was inactive.
  MoneyUpdate();
  if (!Entity || Entity->buttons.size() <= kLuckDrawButton || !Entity->buttons[kLuckDrawButton])
    return;
  engine::Transform& button = Entity->buttons[kLuckDrawButton]->GetGameObject().GetTransform();
  // A pulse ended midway can leave the button enlarged, so each new one starts from normal size.
  button.SetLocalScale(glm::vec3(1.0f));
  tweener = Dy::Dynamic_Transform::SetLoops(
      Dy::Dynamic_Transform::DyScale(button, glm::vec3(1.2f), 1.0f), 10000, Dy::LoopType::Yoyo);
}

void MainUIView::OnDisabled() {
  // Empty when the lucky-draw button was missing and no pulse was started.
  if (tweener) tweener->OnKill();
  tweener.reset();
}

void MainUIView::MoneyUpdate() {
  if (Entity && Entity->money) Entity->money->SetText(std::to_string(GoodsData::Instance().Money));
}

void MainUIView::HuoDong() {
  ShowPage<SignInView>(UIType::Normal);
}

void MainUIView::ShangCheng() {
  // The menu is hidden before the shop opens as the new base page.
  Hide(G.Get());
  ShowPage<ShoppingView>(UIType::BaseRoot);
}

void MainUIView::BangZhu() {
  ShowPage<HelpView>(UIType::Normal);
}

void MainUIView::SheZi() {
  ShowPage<SettingsView>(UIType::Normal);
}

void MainUIView::GuanQiu() {
  ShowPage<ChooseLevelView>(UIType::Normal);
}

void MainUIView::ChouJiang() {
  ShowPage<LuckDrawView>(UIType::Normal);
}
