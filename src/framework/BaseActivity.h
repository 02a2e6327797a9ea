#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/ViewRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

class BaseListen;

/// Base of every View. Copying a template through _Instantiate composes the copy: each XxxEntity
/// behaviour on an active object gets an XxxView (and an XxxListen when that class exists), and
/// the framework drives the View's hooks from then on:
///
/// | event                      | order                                                          |
/// |----------------------------|----------------------------------------------------------------|
/// | creation (_Instantiate)    | objects depth first, parent first; per View in component order:|
/// |                            | OnCreated, OnEnabled, OnStarted, Listen AddListen              |
/// | _SetActive(true, G)        | each recorded descendant: OnEnabled, AddListen (always); then  |
/// |                            | G's own Views: OnEnabled, AddListen (only if G was inactive)   |
/// | _SetActive(false, G)       | the same with OnDisabled, RemoveListen (only if G was active)  |
/// | _Destroy(G)                | each recorded descendant, then G; per View: scheduler loops    |
/// |                            | stopped, OnDisabled, OnDestroyed, RemoveListen                 |
///
/// Only the root of a composition records its descendants; an object copied by a separate
/// _Instantiate below it is a root of its own and is handled by its owner. Activating or
/// deactivating an object directly in the engine runs no hook.
///
/// A View never outlives its object: when the scene removes objects at the end of a frame, the
/// Views of those that went without _Destroy (a group member going with its head, a page with its
/// root) are retired. Retiring runs no hook; it stops the View's keyed loops, takes its Listen off
/// the bus and runs what it asked for with AtEnd, then drops the View.
class BaseActivity : public std::enable_shared_from_this<BaseActivity> {
 public:
  using Action = std::function<void()>;

  /// What the registry knows of one composed object.
  struct Base {
    /// The Views composed on the object, in the order of its behaviours.
    std::vector<std::shared_ptr<BaseActivity>> baseActivities;
    /// Only on a composition root: the other objects of the composition that have a View.
    std::optional<std::vector<engine::Handle<engine::GameObject>>> subclass;
    /// The object itself: once it reads null the record and its Views are retired.
    engine::Handle<engine::GameObject> object;
  };

  BaseActivity() = default;
  virtual ~BaseActivity() = default;
  BaseActivity(const BaseActivity&) = delete;
  BaseActivity& operator=(const BaseActivity&) = delete;

  /// Every object visited by a composition, by instance id (also objects without a View).
  static inline std::unordered_map<std::int32_t, Base> baseActivities;
  /// The composable View names: direct subclasses of BaseActivity, then of BaseActivityUI. Built
  /// on the first composition of the run.
  static inline std::vector<std::string> class_names;

  /// The object this View is composed on.
  engine::Handle<engine::GameObject> G;
  /// The View's class name, e.g. "MainUIView".
  std::string View;
  /// The View's Listen, if its class exists.
  std::shared_ptr<BaseListen> baseListen;
  /// Id of the keyed late loop registered through Add_Late(ID, action), stopped on destruction.
  std::optional<std::string> _LateUpdate;
  /// Id of the keyed frame loop registered through Add_Updata(ID, action), stopped on destruction.
  std::optional<std::string> _Update;
  /// Id of the keyed physics-step loop registered through Add_Fixed(ID, action), stopped likewise.
  std::optional<std::string> _FixedUpdate;

  engine::Transform& transform() const { return G->GetTransform(); }
  engine::GameObject& sceneObject() const { return *G; }

  /// Copies `template_` under `parent` (nullptr: a scene root), composes and activates the copy;
  /// nullptr (and "物体不能为空") without a template.
  static engine::GameObject* _Instantiate(std::shared_ptr<const engine::Template> template_,
                                          engine::Transform* parent);
  static engine::GameObject* _Instantiate(std::shared_ptr<const engine::Template> template_,
                                          engine::GameObject& parent);
  /// Composes every object of `root`'s tree that is active now, parent before children.
  static void WholeView(engine::GameObject& root);
  /// Composes one object `g` of the composition rooted at `bg`.
  static void AddBaseActivities(engine::GameObject& g, engine::GameObject& bg);
  /// Puts `view` on `g`, runs its creation hooks and activates `g`.
  static void ShowPage(BaseActivity& view, engine::GameObject& g);
  /// The creation hooks: OnCreated, OnEnabled, OnStarted, then the Listen's AddListen.
  void Instance();

  /// Runs the activation or deactivation hooks of `G`'s recorded descendants and of `G`, and sets
  /// `G`'s active flag; nullptr when `G` is not a composed object.
  static engine::GameObject* _SetActive(bool b, engine::GameObject* G);
  /// The hooks of `G`'s own Views if its active flag changes, then sets the flag.
  static engine::GameObject* _SetActive1(bool b, engine::GameObject* G);
  /// The hooks of `G`'s own Views, leaving every active flag alone.
  static engine::GameObject* _SetActive2(bool b, engine::GameObject* G);
  /// Ends the Views of `o` and of its recorded descendants and destroys `o`.
  static void _Destroy(engine::GameObject* o);
  /// The same for this View's object, logging each descendant destroyed.
  void _Destroy();
  /// Ends the Views of `x` alone and destroys it (with its subtree).
  static void _Destroy1(engine::GameObject* x);
  /// True, after the error line, when `g` is missing or was not composed.
  static bool AnomalyDetection(engine::GameObject* g);

  /// The first View of `g` of class T; nullptr if there is none.
  template <class T>
  static std::shared_ptr<T> GetClassObject(engine::GameObject* g);
  /// The first View composed on `g`; nullptr if it has none or was not composed.
  static std::shared_ptr<BaseActivity> GetClassObject(engine::GameObject* g);
  /// The recorded descendants of the composition root `g`; nullptr if it has none.
  static const std::vector<engine::Handle<engine::GameObject>>* GetClassSubclass(
      engine::GameObject* g);
  /// `g`'s registry record; nullptr if it was not composed.
  static Base* GetClassBase(engine::GameObject* g);

  /// A keyed frame loop, remembered so that destroying the View stops it.
  void Add_Updata(std::string ID, Action action);
  /// A one-shot action of the next frame pass.
  void Add_Updata(Action action);
  void Stop_Updata(std::string_view id);
  /// A keyed late loop, remembered so that destroying the View stops it.
  void Add_Late(std::string ID, Action action);
  /// A one-shot action of the next late pass.
  void Add_Late(Action action);
  void Stop_Late(std::string_view id);
  /// A keyed physics-step loop, remembered so that destroying the View stops it.
  void Add_Fixed(std::string ID, Action action);
  void Stop_Fixed(std::string_view id);
  /// Stops the remembered keyed loops.
  void Administration_StopUpdata();
  /// Publishes `ev_name` on the event bus.
  void Publish(std::string_view ev_name, const std::vector<std::any>& parameters = {});

  /// Retires the Views of every composed object the scene has removed; see the class comment.
  static void RetireGone();
  /// Runs `release` once when this View ends, after its hooks when it goes through _Destroy, or
  /// when it is retired. For what the View registered outside its own object and that calls back
  /// into it (a timer, a back-key handler, the slots of a contact relay).
  void AtEnd(Action release);

  /// Empties the registry and the class names; for test fixtures only.
  static void ResetForTests();

 protected:
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

 private:
  static void BuildClassNames();
  static const std::vector<std::shared_ptr<BaseActivity>>* ViewsOf(engine::GameObject* g);
  /// Runs OnEnabled and AddListen, or OnDisabled and RemoveListen, of each of `views`.
  static void RunActivationHooks(bool b, const std::vector<std::shared_ptr<BaseActivity>>& views);
  /// Runs the AtEnd releases, newest first.
  void RunReleases();
  /// Ends a View whose object is gone: loops, subscriptions, releases, and no hook.
  void Retire();

  std::vector<Action> releases_;

  static inline bool classNamesBuilt_ = false;
};

template <class T>
std::shared_ptr<T> BaseActivity::GetClassObject(engine::GameObject* g) {
  const auto* views = ViewsOf(g);
  if (!views) return nullptr;
  std::string_view name = ViewRegistry::NameOf<T>();
  for (const auto& view : *views)
    if (view->View == name) return std::dynamic_pointer_cast<T>(view);
  return nullptr;
}
