/*
 * Keeps the list of existing pages and moves them through showing, hiding and destruction. Showing
 * looks for a live page by object name and instantiates a template only when there is none; hiding
 * with a delay leaves a timer in the page's record, which a later show cancels. Records carry the
 * id of the UI root they were created under, and the calls that act on all pages use it to pick
 * those of the current root. Esc instead walks the layer containers themselves.
 */
#include "framework/ui/BaseActivityUI.h"

#include <algorithm>

#include "framework/ui/UIManagementEntity.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

}  // namespace

engine::GameObject* BaseActivityUI::StartUp(engine::GameObject* G, UIType /*t*/) {
  _SetActive(true, G);
  if (G) G->GetTransform().SetAsLastSibling();
  return G;
}

void BaseActivityUI::Hide() {
  _SetActive(false, G.Get());
}

void BaseActivityUI::Hide(engine::GameObject* G) {
  _SetActive(false, G);
}

void BaseActivityUI::Hide(engine::GameObject* G, float f) {
  _SetActive(false, G);
  ScheduleDestroy(G, f);
}

// The record must still be listed in UI when this runs, because the timer id is kept there for
// ShowPageNamed to cancel.
void BaseActivityUI::ScheduleDestroy(engine::GameObject* G, float f) {
  UI_Class* record = G ? FindRecord(*G) : nullptr;
  if (!record) return;
  // The timer holds a handle, not the record's address, since UI may grow or shrink before it
  // fires.
  auto page = engine::HandleOf(*G);
  record->_timer = engine::Runtime::Get().GetTimers().Start(f, [page] {
    // After CloseAll the record is gone and the object no longer registered: _Destroy says so.
    std::erase_if(UI, [&page](const UI_Class& other) { return other._pageObject == page; });
    _Destroy(page.Get());
  });
}

void BaseActivityUI::CloseAll() {
  // Read once, so the pages destroyed and the records erased belong to the same root even if a
  // hook changes it.
  const std::int32_t rootId = CurrentRootId();
  // Destroying runs page hooks, which may show or hide pages: walk a copy.
  std::vector<UI_Class> pages = UI;
  for (const UI_Class& page : pages)
    if (page._basrId == rootId) _Destroy(page._pageObject.Get());
  std::erase_if(UI, [rootId](const UI_Class& page) { return page._basrId == rootId; });
}

void BaseActivityUI::SetActiveAll(bool b) {
  const std::int32_t rootId = CurrentRootId();
  std::vector<UI_Class> pages = UI;
  for (const UI_Class& page : pages)
    if (page._basrId == rootId) _SetActive2(b, page._pageObject.Get());
}

// Cuts the last four characters without checking what they are: "OverView" gives "Over", and a
// name shorter than four gives an empty string.
std::string BaseActivityUI::PageNameOf(std::string_view viewName) {
  return std::string(viewName.substr(0, viewName.size() >= 4 ? viewName.size() - 4 : 0));
}

BaseActivityUI::UIType BaseActivityUI::LayerOf(const engine::GameObject& page) {
  const engine::GameObject* parent = page.Parent();
  const std::string& container = parent ? parent->Name() : std::string();
  for (UIType t : {UIType::BaseRoot, UIType::Normal, UIType::Fixed, UIType::PopUp})
    if (container == UITypeName(t)) return t;
  return UIType::None;
}

const char* BaseActivityUI::UITypeName(UIType t) {
  switch (t) {
    case UIType::None:
      return "None";
    case UIType::BaseRoot:
      return "BaseRoot";
    case UIType::Normal:
      return "Normal";
    case UIType::Fixed:
      return "Fixed";
    case UIType::PopUp:
      return "PopUp";
  }
  return "None";
}

void BaseActivityUI::ResetForTests() {
  root.Reset();
  UI.clear();
}

engine::GameObject* BaseActivityUI::ShowPageNamed(std::string_view viewName, UIType t) {
  engine::Transform* parent = LayerParent(t);
  const std::string pageName = PageNameOf(viewName);
  // A reused page stays in the container it was created in, because StartUp ignores t.
  if (UI_Class* record = FindRecordNamed(pageName)) {
    // Without this the pending timer would destroy the page after it has been shown again.
    if (record->_timer != 0) engine::Runtime::Get().GetTimers().Cancel(record->_timer);
    record->_timer = 0;
    return StartUp(record->_pageObject.Get(), t);
  }
  auto pageTemplate = engine::Runtime::Get().GetResources().LoadTemplate("Prefabs/UI/" + pageName);
  engine::GameObject* page = _Instantiate(std::move(pageTemplate), parent);
  if (page) UI.push_back(UI_Class{engine::HandleOf(*page), 0, CurrentRootId()});
  return page;
}

engine::GameObject* BaseActivityUI::FindPage(const std::string& pageName) {
  UI_Class* record = FindRecordNamed(pageName);
  return record ? record->_pageObject.Get() : nullptr;
}

// Compares the live object's name, so a renamed page is not found and showing it creates another.
// The pointer leads into UI and is valid only until a record is added or erased.
BaseActivityUI::UI_Class* BaseActivityUI::FindRecordNamed(const std::string& pageName) {
  const std::string cloneName = pageName + std::string(kCloneSuffix);
  for (UI_Class& record : UI) {
    engine::GameObject* page = record._pageObject.Get();
    if (page && page->Name() == cloneName) return &record;
  }
  return nullptr;
}

BaseActivityUI::UI_Class* BaseActivityUI::FindRecord(const engine::GameObject& page) {
  for (UI_Class& record : UI)
    if (record._pageObject.Get() == &page) return &record;
  return nullptr;
}

// Pages shown with None sit directly under the root, outside the four containers walked here, and
// are not offered the key.
void BaseActivityUI::BackOnTopPage() {
  for (UIType layer : {UIType::PopUp, UIType::Fixed, UIType::Normal, UIType::BaseRoot}) {
    engine::Transform* container = LayerParent(layer);
    // A layer without a container resolves to the root, whose children are not that layer's pages.
    if (!container || container == root.Get()) continue;
    // Taking Esc may close pages and open others; the walk ends with the first taker.
    for (int i = container->ChildCount() - 1; i >= 0; --i) {
      engine::GameObject& page = container->Child(i).GetGameObject();
      if (!page.ActiveInHierarchy()) continue;
      auto view = std::dynamic_pointer_cast<BaseActivityUI>(GetClassObject(&page));
      if (view && view->Back()) return;
    }
  }
}

engine::Transform* BaseActivityUI::LayerParent(UIType t) {
  engine::Transform* uiRoot = root.Get();
  auto* layers = uiRoot ? uiRoot->GetComponent<UIManagementEntity>() : nullptr;
  if (!layers) return uiRoot;
  engine::Handle<engine::Transform> container;
  switch (t) {
    case UIType::BaseRoot:
      container = layers->BaseRoot;
      break;
    case UIType::Normal:
      container = layers->Normal;
      break;
    case UIType::Fixed:
      container = layers->Fixed;
      break;
    case UIType::PopUp:
      container = layers->PopUp;
      break;
    case UIType::None:
      // The parent of the BaseRoot container: the UI root itself.
      return uiRoot;
  }
  return container ? container.Get() : uiRoot;
}

std::int32_t BaseActivityUI::CurrentRootId() {
  engine::Transform* uiRoot = root.Get();
  // With no root the id is 0, so pages created then are matched only while there is again no root.
  return uiRoot ? uiRoot->GetGameObject().InstanceId() : 0;
}
