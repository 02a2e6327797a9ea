#include "menus/PlaceholderPages.h"

#include "menus/MainUIView.h"
#include "pagekit/PageButtons.h"
#include "platform/scene/GameObject.h"

namespace {

void BindClose(engine::GameObject& page, const BaseActivity::Action& close) {
  auto* entity = page.GetComponent<PlaceholderPageEntity>();
  // A page without the entity component gets no close binding.
  if (entity) BindButton(entity->guanBi, close);
}

}  // namespace

void ShoppingView::OnCreated() {
  BindClose(*G, [this] {
    BaseActivityUI::Hide(G.Get(), 1.0f);
    ShowPage<MainUIView>(UIType::BaseRoot);
  });
}
