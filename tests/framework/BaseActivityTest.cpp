/*
 * Exercises the composition of Views onto instantiated templates. `_Instantiate` copies a template
 * and gives its objects Views chosen by their Entity components, each with a Listen if one is
 * registered. The Views and Listens here write their hooks into one journal, which the fixture
 * provides through a file-level pointer, and the cases compare it with the exact sequence expected
 * on creation, activation and destruction. Further cases cover lookup, refused objects, scheduler
 * loops, and objects the engine removes without the framework being asked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/BaseActivity.h"
#include "framework/BaseListen.h"
#include "framework/PublishSubscribeSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "tests/framework/FrameworkTest.h"

namespace {

using engine::GameObject;
using frameworktest::Node;
using Journal = std::vector<std::string>;

// The registry creates the Views and Listens, so they cannot be handed the fixture and reach its
// journal through this pointer. It is null outside a test, so no hook may run then.
Journal* journal = nullptr;

/// Writes every hook into the journal as "<View>@<object> <hook>".
class RecordingView : public BaseActivity {
 public:
  /// Runs after a hook is written down, so a case can act from inside a hook.
  static inline std::function<void(RecordingView&, const std::string&)> onHook;

  // For example "AlphaView@Root(Clone)". It reads the object's name, so it needs an object that is
  // still there.
  std::string Where() const { return View + "@" + G->Name(); }

 protected:
  void OnCreated() override { Record("OnCreated"); }
  void OnEnabled() override { Record("OnEnabled"); }
  void OnStarted() override { Record("OnStarted"); }
  void OnDisabled() override { Record("OnDisabled"); }
  void OnDestroyed() override { Record("OnDestroyed"); }

 private:
  void Record(const std::string& hook) {
    // Written before the callback runs, so lines caused by the callback come after the hook that
    // triggered it.
    journal->push_back(Where() + " " + hook);
    if (onHook) onHook(*this, hook);
  }
};

class AlphaView : public RecordingView {};
class BetaView : public RecordingView {};
// Derives from AlphaView and is also registered under that base, which makes it an indirect
// subclass that composition passes over.
class GammaView : public AlphaView {};
class PageView : public RecordingView {};
class BrokenView : public BaseActivity {
  // Keeps the class abstract, so it can be registered but no View can be created from it.
  virtual void MustBeOverridden() = 0;
};

/// Alpha's Listen; Beta has none, which is normal.
class AlphaListen : public BaseListen {
 public:
  void GetView() override {
    // The cast is unchecked and relies on the framework pairing AlphaListen with an AlphaView. It
    // must happen here because AddListen and the handler both use `alpha_`.
    alpha_ = static_cast<AlphaView*>(view);
    journal->push_back(view->View + " GetView");
  }
  void AddListen() override {
    journal->push_back(alpha_->Where() + " AddListen");
    AddReceiptInfoList("Ping", ping_);
  }

 private:
  AlphaView* alpha_ = nullptr;
  // Captures this Listen, so the subscription has to end before the Listen does.
  MyAction<> ping_ = [this] { journal->push_back(alpha_->Where() + " Ping"); };
};

// Plain components whose names select the View: "AlphaEntity" leads to AlphaView. Spinner has no
// matching View and stands for an ordinary component.
class AlphaEntity : public engine::Behaviour {};
class BetaEntity : public engine::Behaviour {};
class GammaEntity : public engine::Behaviour {};
class PageEntity : public engine::Behaviour {};
class BrokenEntity : public engine::Behaviour {};
class Spinner : public engine::Behaviour {};

const Journal kCreation = {"OnCreated", "OnEnabled", "OnStarted"};

/// `where` followed by each hook, as the journal writes them.
Journal Lines(const std::string& where, const Journal& hooks) {
  Journal lines;
  for (const std::string& hook : hooks) lines.push_back(where + " " + hook);
  return lines;
}

Journal Concat(std::initializer_list<Journal> parts) {
  Journal all;
  for (const Journal& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class BaseActivityTest : public frameworktest::FrameworkTest {
 protected:
  BaseActivityTest() {
    engine::ComponentRegistry::Register<AlphaEntity>("AlphaEntity");
    engine::ComponentRegistry::Register<BetaEntity>("BetaEntity");
    engine::ComponentRegistry::Register<GammaEntity>("GammaEntity");
    engine::ComponentRegistry::Register<PageEntity>("PageEntity");
    engine::ComponentRegistry::Register<BrokenEntity>("BrokenEntity");
    engine::ComponentRegistry::Register<Spinner>("Spinner");
    // Empties the registry first, so that the expected `class_names` depends on the registrations
    // below alone.
    ViewRegistry::ResetForTests();
    ViewRegistry::RegisterView<PageView>("PageView", "BaseActivityUI");
    ViewRegistry::RegisterView<AlphaView>("AlphaView", "BaseActivity");
    ViewRegistry::RegisterView<BetaView>("BetaView", "BaseActivity");
    ViewRegistry::RegisterView<GammaView>("GammaView", "AlphaView");
    ViewRegistry::RegisterView<BrokenView>("BrokenView", "BaseActivity");
    ViewRegistry::RegisterListen<AlphaListen>("AlphaListen");
    journal = &journal_;
    RecordingView::onHook = nullptr;
  }
  ~BaseActivityTest() override {
    RecordingView::onHook = nullptr;
    // Happens before the base destructor clears the framework state, so that clearing must not run
    // a recording hook.
    journal = nullptr;
  }

  /// Root (Alpha, Beta) with children A (Alpha) > A1 (Beta), B (no View) and C (Alpha).
  GameObject* InstantiateTree(engine::Transform* parent = nullptr) {
    // Gives five Views on four of the five objects: two on Root and one each on A, A1 and C. The
    // counts of five and three in the cases below come from this.
    auto tree = MakeTemplate(Node("Root", {"AlphaEntity", "BetaEntity"},
                                  {Node("A", {"AlphaEntity"}, {Node("A1", {"BetaEntity"})}),
                                   Node("B", {"Spinner"}), Node("C", {"AlphaEntity"})}));
    return BaseActivity::_Instantiate(tree, parent);
  }

  Journal journal_;
};

TEST_F(BaseActivityTest, CreationComposesParentsBeforeChildren) {
  GameObject* root = InstantiateTree();
  ASSERT_NE(root, nullptr);
  // Each View finishes its whole sequence before the next one starts. Its Listen gets GetView
  // ahead of OnCreated but subscribes only after OnStarted, so a View hears no events during its
  // creation hooks. A1 comes before C because the walk is depth first.
  EXPECT_EQ(journal_, Concat({{"AlphaView GetView"},
                              Lines("AlphaView@Root(Clone)", kCreation),
                              {"AlphaView@Root(Clone) AddListen"},
                              Lines("BetaView@Root(Clone)", kCreation),
                              {"AlphaView GetView"},
                              Lines("AlphaView@A", kCreation),
                              {"AlphaView@A AddListen"},
                              Lines("BetaView@A1", kCreation),
                              {"AlphaView GetView"},
                              Lines("AlphaView@C", kCreation),
                              {"AlphaView@C AddListen"}}));
  // The names come out in alphabetical order, although PageView was registered first. GammaView is
  // left out because its registered base is AlphaView.
  EXPECT_EQ(BaseActivity::class_names,
            (Journal{"AlphaView", "BetaView", "BrokenView", "PageView"}));

  // The root records the other objects that have Views; every visited object is registered.
  GameObject* a = root->FindPath("A");
  const auto* subclass = BaseActivity::GetClassSubclass(root);
  ASSERT_NE(subclass, nullptr);
  ASSERT_EQ(subclass->size(), 3u);
  EXPECT_EQ((*subclass)[0].Get(), a);
  EXPECT_EQ((*subclass)[1].Get(), root->FindPath("A/A1"));
  EXPECT_EQ((*subclass)[2].Get(), root->FindPath("C"));
  // Only the root of a composition keeps this list; a descendant gives null.
  EXPECT_EQ(BaseActivity::GetClassSubclass(a), nullptr);
  // B has a record with an empty View list, which differs from an object that was never composed
  // and has no record.
  ASSERT_NE(BaseActivity::GetClassBase(root->FindPath("B")), nullptr);
  EXPECT_TRUE(BaseActivity::GetClassBase(root->FindPath("B"))->baseActivities.empty());

  // Two Entities on one object give two Views.
  auto first = BaseActivity::GetClassObject(root);
  // Without a type the first View is returned, here the one from the first Entity on the object.
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->View, "AlphaView");
  EXPECT_EQ(first->G.Get(), root);
  EXPECT_EQ(&first->transform(), &root->GetTransform());
  auto beta = BaseActivity::GetClassObject<BetaView>(root);
  ASSERT_NE(beta, nullptr);
  EXPECT_EQ(beta->View, "BetaView");
  EXPECT_EQ(BaseActivity::GetClassObject<GammaView>(root), nullptr);
  EXPECT_NE(BaseActivity::GetClassObject<AlphaView>(a), nullptr);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(BaseActivityTest, ActivationRunsTheHooksOfRecordedDescendantsAndOfAChangedRoot) {
  // Enabling repeats OnEnabled and AddListen but not OnCreated or OnStarted. B is absent because
  // it has no View.
  const Journal enableAll =
      Concat({Lines("AlphaView@A", {"OnEnabled", "AddListen"}), Lines("BetaView@A1", {"OnEnabled"}),
              Lines("AlphaView@C", {"OnEnabled", "AddListen"})});
  const Journal enableRoot = Concat({Lines("AlphaView@Root(Clone)", {"OnEnabled", "AddListen"}),
                                     Lines("BetaView@Root(Clone)", {"OnEnabled"})});
  // The root comes after its descendants here too, unlike at creation, where it comes first.
  const Journal disableAll =
      Concat({Lines("AlphaView@A", {"OnDisabled"}), Lines("BetaView@A1", {"OnDisabled"}),
              Lines("AlphaView@C", {"OnDisabled"}), Lines("AlphaView@Root(Clone)", {"OnDisabled"}),
              Lines("BetaView@Root(Clone)", {"OnDisabled"})});
  struct Case {
    const char* name;
    std::function<void(GameObject&)> before;
    bool b;
    Journal expected;
    Journal errors;
  };
  // Descendants' hooks follow the root's record, not the objects' own state. A1, hidden directly
  // through SetActive, still gets OnDisabled. Activating an active tree runs AddListen again on A
  // and C, whose "Ping" is already subscribed, hence two errors; the root is skipped because its
  // state does not change.
  const Case cases[] = {
      {"deactivating", [](GameObject&) {}, false, disableAll, {}},
      {"deactivating with a descendant already hidden on its own",
       [](GameObject& root) { root.FindPath("A/A1")->SetActive(false); },
       false,
       disableAll,
       {}},
      {"reactivating",
       [](GameObject& root) { BaseActivity::_SetActive(false, &root); },
       true,
       Concat({enableAll, enableRoot}),
       {}},
      {"activating an active root repeats only the descendants' hooks",
       [](GameObject&) {},
       true,
       enableAll,
       {"消息已经存在Ping", "消息已经存在Ping"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* root = InstantiateTree();
    c.before(*root);
    // Removes the lines of the creation and of `before`, so the expectations cover the call under
    // test alone.
    journal_.clear();
    log_.Clear();
    EXPECT_EQ(BaseActivity::_SetActive(c.b, root), root);
    EXPECT_EQ(journal_, c.expected);
    EXPECT_EQ(root->ActiveSelf(), c.b);
    // One line per recorded descendant; the root itself logs none.
    EXPECT_EQ(Infos(), (Journal{"_SetActiveA", "_SetActiveA1", "_SetActiveC"}));
    EXPECT_EQ(Errors(), c.errors);
  }
}

TEST_F(BaseActivityTest, HiddenViewsHearNoEvents) {
  GameObject* root = InstantiateTree();
  BaseActivity::_SetActive(false, root);
  journal_.clear();
  PublishSubscribeSystem::Instance().Publish("Ping");
  EXPECT_TRUE(journal_.empty());
  BaseActivity::_SetActive(true, root);
  journal_.clear();
  PublishSubscribeSystem::Instance().Publish("Ping");
  // Reactivation subscribes the descendants before the root, so the root now hears the event last.
  // Right after creation it would have been first.
  EXPECT_EQ(journal_,
            (Journal{"AlphaView@A Ping", "AlphaView@C Ping", "AlphaView@Root(Clone) Ping"}));
}

TEST_F(BaseActivityTest, DestructionEndsDescendantsThenTheRootAndStopsTheirLoops) {
  int lateRuns = 0;
  RecordingView::onHook = [&](RecordingView& view, const std::string& hook) {
    // `Where` makes the id distinct for each View in this tree, so stopping one loop cannot stop
    // another's.
    if (hook == "OnStarted") view.Add_Late("QiuUP" + view.Where(), [&] { ++lateRuns; });
  };
  GameObject* root = InstantiateTree();
  RecordingView::onHook = nullptr;
  Frames(1);
  EXPECT_EQ(lateRuns, 5);  // One loop per View.
  GameObject* a = root->FindPath("A");
  // The handle turns false once the object is gone, whereas the raw pointer would dangle.
  engine::Handle<GameObject> rootHandle = engine::HandleOf(root);
  journal_.clear();

  // Called on one View, yet it ends the whole tree, including the second View on the root.
  BaseActivity::GetClassObject(root)->_Destroy();
  const Journal ending = {"OnDisabled", "OnDestroyed"};
  EXPECT_EQ(journal_, Concat({Lines("AlphaView@A", ending), Lines("BetaView@A1", ending),
                              Lines("AlphaView@C", ending), Lines("AlphaView@Root(Clone)", ending),
                              Lines("BetaView@Root(Clone)", ending)}));
  // The ids are read before the next frame, while the destroyed objects can still be queried.
  EXPECT_EQ(Infos(), (Journal{"_Destroy" + std::to_string(a->InstanceId()),
                              "_Destroy" + std::to_string(root->FindPath("A/A1")->InstanceId()),
                              "_Destroy" + std::to_string(root->FindPath("C")->InstanceId())}));
  EXPECT_EQ(BaseActivity::GetClassBase(root), nullptr);
  EXPECT_EQ(BaseActivity::GetClassBase(a), nullptr);
  Frames(1);
  // A frame has passed without any of the five loops running again.
  EXPECT_EQ(lateRuns, 5);
  EXPECT_FALSE(rootHandle);

  journal_.clear();
  PublishSubscribeSystem::Instance().Publish("Ping");
  EXPECT_TRUE(journal_.empty());
}

TEST_F(BaseActivityTest, ObjectsGoneWithoutDestroyTakeTheirViewsWithoutHooks) {
  int frameRuns = 0, lateRuns = 0, fixedRuns = 0, releases = 0;
  RecordingView::onHook = [&](RecordingView& view, const std::string& hook) {
    if (hook != "OnStarted") return;
    view.Add_Updata("Frame" + view.Where(), [&] { ++frameRuns; });
    view.Add_Late("Late" + view.Where(), [&] { ++lateRuns; });
    view.Add_Fixed("Fixed" + view.Where(), [&] { ++fixedRuns; });
    // Unlike the hooks, this callback also runs when the object disappears without a `_Destroy`,
    // so cleanup that must not be missed belongs here.
    view.AtEnd([&] { ++releases; });
  };
  GameObject* root = InstantiateTree();
  RecordingView::onHook = nullptr;
  // Weak pointers, so that the test itself does not keep the Views alive; expiry then shows that
  // no owner is left.
  std::weak_ptr<BaseActivity> rootView = BaseActivity::GetClassObject(root);
  std::weak_ptr<BaseActivity> childView = BaseActivity::GetClassObject(root->FindPath("A/A1"));
  Frames(1);
  ASSERT_EQ(lateRuns, 5);
  journal_.clear();

  // The engine alone removes the tree, as it removes a group's members with their head.
  Scene().Destroy(*root);
  Frames(1);
  // The streamed text is evaluated only if the check fails, so `front()` is never called on an
  // empty journal.
  EXPECT_TRUE(journal_.empty()) << "retiring ran " << journal_.front();
  EXPECT_EQ(releases, 5);
  EXPECT_TRUE(rootView.expired());
  EXPECT_TRUE(childView.expired());
  EXPECT_TRUE(BaseActivity::baseActivities.empty());
  // Taken after the frame of the removal, because the loops may still have run during it; only
  // later frames must leave the counts unchanged.
  const int frame = frameRuns, late = lateRuns, fixed = fixedRuns;
  Frames(3);
  EXPECT_EQ(std::vector<int>({frameRuns, lateRuns, fixedRuns}),
            std::vector<int>({frame, late, fixed}));
  // No handler answers, so the subscriptions went away with the Views even though OnDisabled never
  // ran.
  PublishSubscribeSystem::Instance().Publish("Ping");
  EXPECT_TRUE(journal_.empty());
}

TEST_F(BaseActivityTest, ReleasesRunOnceAfterTheHooksOfADestroy) {
  GameObject* copy =
      BaseActivity::_Instantiate(MakeTemplate(Node("Solo", {"BetaEntity"})), nullptr);
  BaseActivity::GetClassObject(copy)->AtEnd([&] { journal_.push_back("released"); });
  journal_.clear();
  BaseActivity::_Destroy(copy);
  // Two frames, so that a second run of the release would show up in the journal.
  Frames(2);
  EXPECT_EQ(journal_,
            Concat({Lines("BetaView@Solo(Clone)", {"OnDisabled", "OnDestroyed"}), {"released"}}));
}

TEST_F(BaseActivityTest, StaticDestroyLogsNothingAndRefusesUncomposedObjects) {
  GameObject* root = InstantiateTree();
  BaseActivity::_Destroy(root);
  // The static form logs nothing, while `_Destroy` called on a View logs one line per descendant.
  EXPECT_TRUE(Infos().empty());
  EXPECT_TRUE(root->IsDestroyed());
  // The record is dropped at once, so a second call in the same frame is refused with an error
  // instead of ending the tree twice.
  BaseActivity::_Destroy(root);
  EXPECT_EQ(Errors(), Journal{"该物体不存在，物体不是_Instantiate创建"});
}

TEST_F(BaseActivityTest, ComposingATreeAgainLeavesItsViewsAlone) {
  GameObject* root = InstantiateTree();
  journal_.clear();
  BaseActivity::WholeView(*root);
  EXPECT_TRUE(journal_.empty());
  EXPECT_EQ(Errors().size(), 5u);  // One per object of the tree.
  EXPECT_EQ(BaseActivity::GetClassSubclass(root)->size(), 3u);
  EXPECT_EQ(BaseActivity::GetClassBase(root)->baseActivities.size(), 2u);
}

TEST_F(BaseActivityTest, InactiveTemplateRootComposesNothing) {
  auto hidden = MakeTemplate(Node("Hidden", {"AlphaEntity"}, {Node("Child", {"AlphaEntity"})},
                                  /*active=*/false));
  // The root is inactive in the template, so even its active child gets no View. The copy is
  // switched on all the same, but without a record `_SetActive` refuses it and leaves its state
  // alone.
  GameObject* copy = BaseActivity::_Instantiate(hidden, nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_TRUE(journal_.empty());
  EXPECT_EQ(BaseActivity::_SetActive(false, copy), nullptr);
  EXPECT_EQ(Errors(), Journal{"该物体不存在，物体不是_Instantiate创建"});
  EXPECT_TRUE(copy->ActiveSelf());
}

TEST_F(BaseActivityTest, ObjectsHiddenByAnEarlierHookKeepTheirStateOnlyWithoutViews) {
  RecordingView::onHook = [](RecordingView& view, const std::string& hook) {
    // Acts only from the root's first hook, before the walk reaches A and B. A has a View and is
    // switched on again when composed; B has none and stays hidden.
    if (view.Where() != "AlphaView@Root(Clone)" || hook != "OnCreated") return;
    view.sceneObject().FindPath("A")->SetActive(false);
    view.sceneObject().FindPath("B")->SetActive(false);
  };
  GameObject* root = InstantiateTree();
  EXPECT_TRUE(root->FindPath("A")->ActiveSelf());
  EXPECT_FALSE(root->FindPath("B")->ActiveSelf());
  EXPECT_NE(BaseActivity::GetClassObject<AlphaView>(root->FindPath("A")), nullptr);
}

TEST_F(BaseActivityTest, ASeparateCopyBelowAComposedObjectIsARootOfItsOwn) {
  GameObject* root = InstantiateTree();
  GameObject* a = root->FindPath("A");
  GameObject* page = BaseActivity::_Instantiate(MakeTemplate(Node("Page", {"PageEntity"})), *a);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Parent(), a);
  // The page has its own record and is not added to the outer root's list, which still counts A,
  // A1 and C.
  EXPECT_EQ(BaseActivity::GetClassSubclass(root)->size(), 3u);
  journal_.clear();
  BaseActivity::_SetActive(false, root);
  for (const std::string& line : journal_) EXPECT_EQ(line.find("PageView"), std::string::npos);
  // The page is hidden only through its parents. Its own flag stays set and its View gets no
  // OnDisabled.
  EXPECT_FALSE(page->ActiveInHierarchy());
  EXPECT_TRUE(page->ActiveSelf());
}

TEST_F(BaseActivityTest, OnlyCreatableDirectSubclassesAreComposed) {
  GameObject* copy = BaseActivity::_Instantiate(
      MakeTemplate(Node("Mixed", {"BrokenEntity", "GammaEntity", "Spinner", "BetaEntity"})),
      nullptr);
  ASSERT_NE(copy, nullptr);
  // Only the abstract class causes an error. GammaEntity and Spinner are passed over silently, and
  // the failure does not keep BetaEntity from getting its View.
  EXPECT_EQ(Errors(), Journal{"View不存在"});
  const auto* record = BaseActivity::GetClassBase(copy);
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->baseActivities.size(), 1u);
  EXPECT_EQ(record->baseActivities[0]->View, "BetaView");
}

TEST_F(BaseActivityTest, MissingObjectsAreReported) {
  EXPECT_EQ(BaseActivity::_Instantiate(nullptr, nullptr), nullptr);
  EXPECT_EQ(BaseActivity::_SetActive(true, nullptr), nullptr);
  BaseActivity::_Destroy(nullptr);
  EXPECT_EQ(Errors(), (Journal{"物体不能为空", "物体不能为空", "物体不能为空"}));
  GameObject& loose = Scene().CreateObject("Loose");
  // True means that the object is unusable for the framework: it exists in the scene but was not
  // made by `_Instantiate`.
  EXPECT_TRUE(BaseActivity::AnomalyDetection(&loose));
  EXPECT_EQ(BaseActivity::_SetActive1(false, &loose), nullptr);
  EXPECT_EQ(BaseActivity::_SetActive2(false, &loose), nullptr);
  EXPECT_EQ(BaseActivity::GetClassObject(&loose), nullptr);
  // Counted by text to leave out the three null errors above. Four calls got the loose object and
  // three messages came, so one of them refuses silently.
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "该物体不存在，物体不是_Instantiate创建"), 3);
  EXPECT_TRUE(loose.ActiveSelf());
}

TEST_F(BaseActivityTest, SchedulerWrappersRememberOneIdPerPhase) {
  GameObject* copy =
      BaseActivity::_Instantiate(MakeTemplate(Node("Solo", {"BetaEntity"})), nullptr);
  auto view = BaseActivity::GetClassObject(copy);
  int frame = 0, late = 0, once = 0;
  view->Add_Updata("MapDongTai1", [&] { ++frame; });
  view->Add_Late("QiuUP1", [&] { ++late; });
  // Without an id this is a one-shot action, and the remembered `_LateUpdate` stays "QiuUP1".
  view->Add_Late([&] { ++once; });
  EXPECT_EQ(view->_Update, "MapDongTai1");
  EXPECT_EQ(view->_LateUpdate, "QiuUP1");
  Frames(2);
  EXPECT_EQ(frame, 2);
  EXPECT_EQ(late, 2);
  EXPECT_EQ(once, 1);
  view->Stop_Updata("MapDongTai1");
  EXPECT_FALSE(view->_Update);
  Frames(1);
  EXPECT_EQ(frame, 2);
  // Stops what is still remembered without being given an id; here that is the late loop.
  view->Administration_StopUpdata();
  EXPECT_FALSE(view->_LateUpdate);
  Frames(1);
  // Two frames, then one more after the frame loop was stopped, make three; the last frame adds
  // none.
  EXPECT_EQ(late, 3);
}

}  // namespace
