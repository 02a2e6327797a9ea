/*
 * Runs the UI root through its life. Enabling makes this root the current one, wakes its pages and
 * starts listening for Esc; starting builds one canvas per entry of kLayers and stores it in the
 * entity, where BaseActivityUI looks up the parent for a new page. Disabling and destroying undo
 * this, dropping the Esc handler before the pages are touched.
 */
#include "framework/ui/UIManagementView.h"

#include <memory>

#include "framework/ui/BaseActivityUI.h"
#include "framework/ui/UIManagementEntity.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

namespace {

// `field` names the entity handle to fill, so one loop can serve all four layers.
struct Layer {
  int sortingOrder;
  const char* name;
  engine::Handle<engine::Transform> UIManagementEntity::*field;
};

// Higher orders draw above and take pointer input first.
constexpr Layer kLayers[] = {
    {0, "BaseRoot", &UIManagementEntity::BaseRoot},
    {1500, "Normal", &UIManagementEntity::Normal},
    {3000, "Fixed", &UIManagementEntity::Fixed},
    {4500, "PopUp", &UIManagementEntity::PopUp},
};

}  // namespace

void UIManagementView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<UIManagementEntity>());
}

void UIManagementView::OnEnabled() {
  engine::Log::Info("UIManagementView_OnEnable");
  // Must come before SetActiveAll, which picks pages by the id of the current root.
  BaseActivityUI::root = engine::HandleOf(G->GetTransform());
  BaseActivityUI::SetActiveAll(true);
  // Esc and a gamepad's Back go to the pages of the root in use.
  backHandler_ = engine::Runtime::Get().Service<engine::Input>().AddBackHandler(
      [] { BaseActivityUI::BackOnTopPage(); });
}

void UIManagementView::OnStarted() {
  for (const Layer& layer : kLayers) {
    engine::GameObject* container = ForRoot(layer.sortingOrder, layer.name);
    container->GetTransform().SetLocalScale(glm::vec3(1.0f));
    // The handle is taken only now because ForRoot has replaced the container's transform; an
    // earlier one would refer to the old transform.
    if (Entity) Entity.Get()->*layer.field = engine::HandleOf(container->GetTransform());
  }
}

void UIManagementView::OnDisabled() {
  DropBackHandler();
  BaseActivityUI::SetActiveAll(false);
}

void UIManagementView::OnDestroyed() {
  DropBackHandler();
  engine::Log::Info("_OnDestroy  UIManagementView");
  BaseActivityUI::CloseAll();
}

void UIManagementView::DropBackHandler() {
  if (backHandler_) engine::Runtime::Get().Service<engine::Input>().RemoveBackHandler(backHandler_);
  // Zeroing the id lets OnDestroyed call this again after OnDisabled without removing the handler
  // twice.
  backHandler_ = 0;
}

engine::GameObject* UIManagementView::ForRoot(int sort, const std::string& name) {
  engine::GameObject& container = G->GetScene().CreateObject(name, G.Get());
  // No drawing layers in this engine: every UI object is drawn by the UI pass of its canvas.
  auto rect = std::make_shared<engine::RectTransform>();
  container.ReplaceTransform(rect);
  rect->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Left, 0.0f, 0.0f);
  rect->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Top, 0.0f, 0.0f);
  // The anchors span the whole parent, from corner 0 to corner 1, while the size set above is 0,
  // so the container follows the root's size.
  rect->SetAnchorMin(glm::vec2(0.0f));
  rect->SetAnchorMax(glm::vec2(1.0f));
  auto& canvas = container.AddComponent<engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = sort;
  container.AddComponent<engine::GraphicRaycaster>();
  return &container;
}
