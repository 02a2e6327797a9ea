/*
 * Composes Views onto copied templates and drives their hooks until their objects go. _Instantiate
 * copies the template, WholeView lists the active objects, and AddBaseActivities creates the Views
 * and files them in the static baseActivities map under the object's instance id. Activation and
 * destruction look objects up in that map, so they work on composed objects alone. A root's record
 * holds handles to its descendants with Views, which are handled before the root itself. A View
 * ends either in _Destroy1, with hooks, or in RetireGone, without them, after the scene has
 * removed its object.
 */
#include "framework/BaseActivity.h"

#include <algorithm>

#include "framework/Administration_Update.h"
#include "framework/BaseListen.h"
#include "framework/PublishSubscribeSystem.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Template.h"

namespace {

constexpr std::string_view kEntitySuffix = "Entity";

/// Retires Views after each frame's removals. One per runtime, so each scene gets its listener.
struct ViewRetirement {
  explicit ViewRetirement(engine::Runtime& runtime) {
    runtime.GetScene().AddRemovalListener([] { BaseActivity::RetireGone(); });
  }
};

/// Every object of `root`'s tree that is active now, depth first, parent before its children.
void CollectActive(engine::GameObject& object, std::vector<engine::GameObject*>& found) {
  // An inactive object cuts off its whole subtree, even children whose own flag is set.
  if (!object.ActiveSelf()) return;
  found.push_back(&object);
  for (int i = 0; i < object.ChildCount(); ++i) CollectActive(object.Child(i), found);
}

}  // namespace

engine::GameObject* BaseActivity::_Instantiate(std::shared_ptr<const engine::Template> template_,
                                               engine::Transform* parent) {
  if (!template_) {
    engine::Log::Error("物体不能为空");
    return nullptr;
  }
  engine::GameObject& copy = engine::Runtime::Get().GetScene().Instantiate(
      *template_, parent ? &parent->GetGameObject() : nullptr);
  WholeView(copy);
  copy.SetActive(true);
  return &copy;
}

engine::GameObject* BaseActivity::_Instantiate(std::shared_ptr<const engine::Template> template_,
                                               engine::GameObject& parent) {
  return _Instantiate(std::move(template_), &parent.GetTransform());
}

void BaseActivity::WholeView(engine::GameObject& root) {
  // The tree is listed once, before the first hook runs: hooks may create or hide objects.
  std::vector<engine::GameObject*> objects;
  // This test comes before _Instantiate's SetActive(true), so a copy that arrives inactive, or
  // lies under an inactive parent, gets no Views and no record.
  if (root.ActiveInHierarchy()) CollectActive(root, objects);
  for (engine::GameObject* object : objects) AddBaseActivities(*object, root);
}

void BaseActivity::AddBaseActivities(engine::GameObject& g, engine::GameObject& bg) {
  if (!classNamesBuilt_) BuildClassNames();
  // Asking for the service is what installs the removal listener that calls RetireGone for this
  // runtime's scene.
  engine::Runtime::Get().Service<ViewRetirement>();
  if (baseActivities.contains(g.InstanceId())) {
    // Composing an object twice would run its creation hooks twice over the same behaviours.
    engine::Log::Error("AddBaseActivities: " + g.Name() + " is composed already");
    return;
  }
  // The names are copied out first, because the hooks run below may add components to `g` while
  // its list would still be walked.
  std::vector<std::string> entityNames;
  for (const auto& component : g.Components()) {
    std::string_view name = component->TypeName();
    // "MainUIEntity" has 12 characters and loses 6, giving the stem "MainUI" and from it
    // "MainUIView" and "MainUIListen". The strict size test rules out an empty stem.
    if (name.size() > kEntitySuffix.size() && name.ends_with(kEntitySuffix))
      entityNames.emplace_back(name.substr(0, name.size() - kEntitySuffix.size()));
  }

  std::vector<std::shared_ptr<BaseActivity>> views;
  for (const std::string& stem : entityNames) {
    std::string viewName = stem + "View";
    // An Entity without a composable View is skipped silently; a listed name that yields no View
    // is logged as an error.
    if (std::find(class_names.begin(), class_names.end(), viewName) == class_names.end()) continue;
    std::shared_ptr<BaseActivity> view = ViewRegistry::CreateView(viewName);
    if (!view) {
      engine::Log::Error("View不存在");
      continue;
    }
    views.push_back(view);
    view->View = std::move(viewName);
    if (std::shared_ptr<BaseListen> listen = ViewRegistry::CreateListen(stem + "Listen")) {
      view->baseListen = listen;
      // A raw pointer back: the View owns its Listen, and a shared pointer here would keep both
      // alive forever.
      listen->view = view.get();
      listen->GetView();
    }
    ShowPage(*view, g);
  }

  // Read before the move below empties `views`.
  bool hasViews = !views.empty();
  // The record is filed after the creation hooks of all Views on `g`, so a lookup of `g` from
  // OnCreated, OnEnabled or OnStarted does not find them yet.
  baseActivities.emplace(g.InstanceId(), Base{std::move(views), std::nullopt, engine::HandleOf(g)});
  if (hasViews && &g != &bg) {
    // WholeView composes the root first, so its record is normally there, with or without Views of
    // its own; it is missing if a hook has destroyed the root meanwhile.
    auto root = baseActivities.find(bg.InstanceId());
    if (root == baseActivities.end()) return;
    if (!root->second.subclass) root->second.subclass.emplace();
    root->second.subclass->push_back(engine::HandleOf(g));
  }
}

// G is set first so that the hooks can use transform() and sceneObject(). Activation comes last,
// so a creation hook that hides `g` is overridden.
void BaseActivity::ShowPage(BaseActivity& view, engine::GameObject& g) {
  view.G = engine::HandleOf(g);
  view.Instance();
  g.SetActive(true);
}

void BaseActivity::Instance() {
  OnCreated();
  OnEnabled();
  OnStarted();
  // Subscribing last means that the Listen joins in once the View has been through OnStarted.
  if (baseListen) baseListen->AddListen();
}

engine::GameObject* BaseActivity::_SetActive(bool b, engine::GameObject* G) {
  if (AnomalyDetection(G)) return nullptr;
  if (const auto* subclass = GetClassSubclass(G)) {
    // Hooks may change the record, so walk a copy.
    std::vector<engine::Handle<engine::GameObject>> descendants = *subclass;
    for (const auto& child : descendants) {
      // Entries are not taken off the root's list when a descendant goes; a handle that reads null
      // is logged and skipped by the check in _SetActive2.
      _SetActive2(b, child.Get());
      if (child) engine::Log::Info("_SetActive" + child->Name());
    }
  }
  return _SetActive1(b, G);
}

engine::GameObject* BaseActivity::_SetActive1(bool b, engine::GameObject* G) {
  if (AnomalyDetection(G)) return nullptr;
  // The hooks run while the flag still has its old value. A hook that requests the same change on
  // `G` would therefore pass this test again and recurse.
  if (G->ActiveSelf() != b) RunActivationHooks(b, *ViewsOf(G));
  G->SetActive(b);
  return G;
}

engine::GameObject* BaseActivity::_SetActive2(bool b, engine::GameObject* G) {
  if (AnomalyDetection(G)) return nullptr;
  RunActivationHooks(b, *ViewsOf(G));
  return G;
}

void BaseActivity::RunActivationHooks(bool b,
                                      const std::vector<std::shared_ptr<BaseActivity>>& views) {
  // The copy holds the Views as well as the list: a hook may destroy the object, which erases the
  // record that `views` refers to.
  std::vector<std::shared_ptr<BaseActivity>> running = views;
  for (const auto& view : running) {
    if (b) {
      view->OnEnabled();
      if (view->baseListen) view->baseListen->AddListen();
    } else {
      view->OnDisabled();
      if (view->baseListen) view->baseListen->RemoveListen();
    }
  }
}

void BaseActivity::_Destroy(engine::GameObject* o) {
  if (AnomalyDetection(o)) return;
  if (const auto* subclass = GetClassSubclass(o)) {
    std::vector<engine::Handle<engine::GameObject>> descendants = *subclass;
    for (const auto& child : descendants) _Destroy1(child.Get());
  }
  _Destroy1(o);
}

void BaseActivity::_Destroy() {
  std::shared_ptr<BaseActivity> self = weak_from_this().lock();  // Ending its Views may drop it.
  engine::GameObject* o = G.Get();
  if (AnomalyDetection(o)) return;
  if (const auto* subclass = GetClassSubclass(o)) {
    std::vector<engine::Handle<engine::GameObject>> descendants = *subclass;
    for (const auto& child : descendants) {
      // Read before the object is destroyed; 0 stands for a handle that is already null and
      // suppresses the log line.
      std::int32_t id = child ? child->InstanceId() : 0;
      _Destroy1(child.Get());
      if (id != 0) engine::Log::Info("_Destroy" + std::to_string(id));
    }
  }
  _Destroy1(o);
}

void BaseActivity::_Destroy1(engine::GameObject* x) {
  if (AnomalyDetection(x)) return;
  // Shared ownership keeps the Views alive past the erase below. The record stays in place during
  // the hooks, so they can still look up `x`.
  std::vector<std::shared_ptr<BaseActivity>> views = *ViewsOf(x);
  for (const auto& view : views) {
    view->Administration_StopUpdata();
    view->OnDisabled();
    view->OnDestroyed();
    if (view->baseListen) view->baseListen->RemoveListen();
    view->RunReleases();
  }
  // Erased before the scene removes the object, so RetireGone finds no record and does not end
  // these Views a second time.
  baseActivities.erase(x->InstanceId());
  engine::Runtime::Get().GetScene().Destroy(*x);
  // Like their object, the Views stay readable until the end of the frame: the caller may be one
  // of them.
  engine::Runtime::Get().Post([views = std::move(views)] {});
}

void BaseActivity::RetireGone() {
  std::vector<std::shared_ptr<BaseActivity>> retiring;
  std::erase_if(baseActivities, [&](const auto& entry) {
    const Base& record = entry.second;
    if (record.object) return false;
    retiring.insert(retiring.end(), record.baseActivities.begin(), record.baseActivities.end());
    return true;
  });
  // Retiring waits until the erase is finished, since a release may compose or destroy objects and
  // so change the map being walked.
  for (const auto& view : retiring) view->Retire();
}

void BaseActivity::Retire() {
  Administration_StopUpdata();
  if (baseListen) baseListen->RemoveListen();
  RunReleases();
}

void BaseActivity::AtEnd(Action release) {
  releases_.push_back(std::move(release));
}

void BaseActivity::RunReleases() {
  std::vector<Action> releases;
  // Taking the list first makes each release run once, even if this is reached again from inside
  // one, and lets a release call AtEnd without disturbing the walk. Releases added as a, b run as
  // b, a.
  releases.swap(releases_);
  for (auto it = releases.rbegin(); it != releases.rend(); ++it) (*it)();
}

bool BaseActivity::AnomalyDetection(engine::GameObject* g) {
  if (!g) {
    engine::Log::Error("物体不能为空");
    return true;
  }
  // An object already ended by _Destroy1 fails here even while it is still readable, so destroying
  // it twice in a frame just logs.
  if (!baseActivities.contains(g->InstanceId())) {
    engine::Log::Error("该物体不存在，物体不是_Instantiate创建");
    return true;
  }
  return false;
}

const std::vector<std::shared_ptr<BaseActivity>>* BaseActivity::ViewsOf(engine::GameObject* g) {
  Base* record = GetClassBase(g);
  return record ? &record->baseActivities : nullptr;
}

std::shared_ptr<BaseActivity> BaseActivity::GetClassObject(engine::GameObject* g) {
  const auto* views = ViewsOf(g);
  return views && !views->empty() ? views->front() : nullptr;
}

const std::vector<engine::Handle<engine::GameObject>>* BaseActivity::GetClassSubclass(
    engine::GameObject* g) {
  Base* record = GetClassBase(g);
  return record && record->subclass ? &*record->subclass : nullptr;
}

BaseActivity::Base* BaseActivity::GetClassBase(engine::GameObject* g) {
  if (!g) return nullptr;
  auto it = baseActivities.find(g->InstanceId());
  // The pointer survives insertions of other records, because unordered_map keeps its elements in
  // place when it rehashes, but not the erasing of this one.
  return it == baseActivities.end() ? nullptr : &it->second;
}

void BaseActivity::Add_Updata(std::string ID, Action action) {
  // Copied before ID is moved away. One id is remembered per phase, the latest, and it is matched
  // across the whole scheduler, so Views sharing an id also stop each other's loops.
  _Update = ID;
  SDK::Administration_Update::Instance().Add_Updata(std::move(action), std::move(ID));
}

void BaseActivity::Add_Updata(Action action) {
  // The View keeps no track of one-shots: this one still runs if the View ends before the pass.
  SDK::Administration_Update::Instance().Add_Updata(std::move(action));
}

void BaseActivity::Stop_Updata(std::string_view id) {
  SDK::Administration_Update::Instance().Stop_Updata(id);
  // Cleared last, because `id` may view the very string held in _Update, as it does when
  // Administration_StopUpdata calls in.
  _Update.reset();
}

void BaseActivity::Add_Late(std::string ID, Action action) {
  _LateUpdate = ID;
  SDK::Administration_Update::Instance().Add_Late(std::move(action), std::move(ID));
}

void BaseActivity::Add_Late(Action action) {
  SDK::Administration_Update::Instance().Add_Late(std::move(action));
}

void BaseActivity::Stop_Late(std::string_view id) {
  SDK::Administration_Update::Instance().Stop_Late(id);
  _LateUpdate.reset();
}

void BaseActivity::Add_Fixed(std::string ID, Action action) {
  _FixedUpdate = ID;
  SDK::Administration_Update::Instance().Add_Fixed(
      SDK::Administration_Update::Loop{std::move(action), std::move(ID)});
}

void BaseActivity::Stop_Fixed(std::string_view id) {
  SDK::Administration_Update::Instance().Stop_Fixed(id);
  _FixedUpdate.reset();
}

// Each stop also clears its id, so a repeated call does nothing, and a View without keyed loops
// does not touch the scheduler.
void BaseActivity::Administration_StopUpdata() {
  if (_Update) Stop_Updata(*_Update);
  if (_LateUpdate) Stop_Late(*_LateUpdate);
  if (_FixedUpdate) Stop_Fixed(*_FixedUpdate);
}

void BaseActivity::Publish(std::string_view ev_name, const std::vector<std::any>& parameters) {
  PublishSubscribeSystem::Instance().Publish(ev_name, parameters);
}

void BaseActivity::BuildClassNames() {
  // Direct subclasses alone are collected, so a View derived from another View is not composable.
  class_names = ViewRegistry::DirectSubclassesOf("BaseActivity");
  std::vector<std::string> pages = ViewRegistry::DirectSubclassesOf("BaseActivityUI");
  class_names.insert(class_names.end(), pages.begin(), pages.end());
  classNamesBuilt_ = true;
}

void BaseActivity::ResetForTests() {
  // Drops the records without retiring their Views: no hook, AtEnd release or RemoveListen is run
  // here.
  baseActivities.clear();
  class_names.clear();
  classNamesBuilt_ = false;
}
