/*
 * Shows one help picture in the page and, on request, a larger copy in a zoom panel. OnCreated
 * binds the buttons; OnStarted loads the templates and places the normal picture, so CopyPicture
 * finds nothing before then. The handle g tracks only the enlarged copy, which zooming in replaces
 * and zooming out destroys.
 */
#include "menus/HelpView.h"

#include "menus/HelpEntity.h"
#include "pagekit/PageButtons.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

engine::GameObject* At(const std::vector<engine::Handle<engine::GameObject>>& objects,
                       std::size_t i) {
  // A list that is too short and an empty handle both give nullptr, so callers need one test.
  return i < objects.size() ? objects[i].Get() : nullptr;
}

}  // namespace

void HelpView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<HelpEntity>());
  if (!Entity) return;
  BindButton(Entity->guanBi, [this] { GuanBi(); });
  BindButtons(Entity->buttons, {[this] { FangDa(); }, [this] { FangDaOV(); }});
}

void HelpView::OnStarted() {
  templates = engine::Runtime::Get().GetResources().LoadTemplates(kPictures);
  if (Entity) CopyPicture(At(Entity->gameObjects, 0));
}

void HelpView::FangDa() {
  // A second press while the panel is open replaces the copy instead of stacking another on it.
  if (g) _Destroy(g.Get());
  engine::GameObject* panel = Entity ? At(Entity->gameObjects, 1) : nullptr;
  if (!panel) return;
  // Opened before the copy is made, so that the copy is composed and can be destroyed through
  // the framework like any other.
  panel->SetActive(true);
  engine::GameObject* copy = CopyPicture(panel);
  g = engine::HandleOf(copy);
  // There is no copy when id has no template; the panel then stays open but empty.
  if (copy) copy->GetTransform().SetLocalScale(glm::vec3(1.8f));
}

void HelpView::FangDaOV() {
  if (g) _Destroy(g.Get());
  g = {};
  if (engine::GameObject* panel = Entity ? At(Entity->gameObjects, 1) : nullptr)
    panel->SetActive(false);
}

void HelpView::GuanBi() {
  Hide(G.Get(), 1.0f);
}

engine::GameObject* HelpView::CopyPicture(engine::GameObject* parent) const {
  // The sign is tested before the cast to an unsigned index; with three templates, ids 0 to 2
  // pass.
  if (!parent || id < 0 || static_cast<std::size_t>(id) >= templates.size()) return nullptr;
  return _Instantiate(templates[static_cast<std::size_t>(id)], *parent);
}

bool HelpView::Back() {
  GuanBi();
  return true;
}
