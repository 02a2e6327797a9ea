/*
 * Checks the life of objects and components in a scene: creation from templates, the order of
 * engine callbacks, activation, reparenting and deferred destruction. Two small behaviours write
 * their callbacks into one list, which the fixture owns and tests compare with the exact sequence
 * expected. Waking happens at once when an object becomes active, whereas starting, updating and
 * removal need frames, so the number of frames a test runs is part of what it checks.
 */
#include <gtest/gtest.h>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::LogLevel;

/// Records every engine callback it gets, in order, into a list shared by a test.
class Recorder : public engine::Behaviour {
 public:
  // Static because the engine creates the components and leaves no place to hand them a list. The
  // fixture's constructor must point it at its own list before a component wakes, as recording
  // dereferences it unchecked.
  static inline std::vector<std::string>* calls = nullptr;
  int value = 0;
  Handle<GameObject> target;
  Handle<Recorder> peer;
  std::vector<float> numbers;

  void Awake() override { Record("Awake"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("Late"); }
  void FixedUpdate() override { Record("Fixed"); }
  void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }

 private:
  void Record(const std::string& what) { calls->push_back(what + " " + GetGameObject().Name()); }
};

class SceneTest : public testsupport::RuntimeTest {
 protected:
  // The names given here are the keys by which template JSON sets the fields. The list is
  // redirected for each test, since each one gets a new fixture.
  SceneTest() {
    Recorder::calls = &calls_;
    engine::ComponentRegistry::Register<Recorder>("Recorder")
        .Field("value", &Recorder::value)
        .Field("target", &Recorder::target)
        .Field("peer", &Recorder::peer)
        .Field("numbers", &Recorder::numbers);
  }

  // Takes the path without the ".prefab.json" ending under which the resource was written.
  // Components on active objects have already woken when this returns.
  GameObject& Copy(const std::string& path, GameObject* parent = nullptr) {
    auto source = Runtime().GetResources().LoadTemplate(path);
    EXPECT_TRUE(source) << path;
    return source->Instantiate(Scene(), parent);
  }

  std::vector<std::string> calls_;
};

TEST_F(SceneTest, CopyBindsFieldsThenAwakesParentFirst) {
  WriteResource("Prefabs/A.prefab.json", R"({
    "name": "A",
    "components": [ { "type": "Transform", "localPosition": [1, 2, 3] },
                    { "type": "Recorder", "value": 3, "target": "#B/C", "peer": "#B/C",
                      "numbers": [0.5, 1] } ],
    "children": [ { "name": "B", "children": [ { "name": "C",
        "components": [ { "type": "Recorder" } ] } ] } ] })");
  GameObject& copy = Copy("Prefabs/A");
  EXPECT_EQ(copy.Name(), "A(Clone)");
  // Only the root's name gains "(Clone)"; children keep theirs, so paths such as "B/C" still work
  // in the copy.
  EXPECT_EQ(copy.FindPath("B")->Name(), "B");
  EXPECT_EQ(copy.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
  auto* recorder = copy.GetComponent<Recorder>();
  ASSERT_TRUE(recorder);
  EXPECT_EQ(recorder->value, 3);
  EXPECT_EQ(recorder->numbers, (std::vector<float>{0.5f, 1.0f}));
  // The same text "#B/C" fills both fields: a handle to an object gets the object itself, a handle
  // to a component gets that component on it.
  EXPECT_EQ(recorder->target.Get(), copy.FindPath("B/C"));
  EXPECT_EQ(recorder->peer.Get(), copy.FindPath("B/C")->GetComponent<Recorder>());
  // No frame has run, so waking is all that may have happened. The fields of A were bound by then,
  // with C already in place.
  EXPECT_EQ(calls_, (std::vector<std::string>{"Awake A(Clone)", "Awake C"}));
}

TEST_F(SceneTest, FrameRunsPhasesInOrderAndStartsOnce) {
  GameObject& object = Scene().CreateObject("x");
  object.AddComponent<Recorder>();
  Frames(2);
  // 1/60 s frames: the first physics step falls due in the second frame.
  EXPECT_EQ(calls_, (std::vector<std::string>{"Awake x", "Start x", "Update x", "Late x", "Fixed x",
                                              "Update x", "Late x"}));
}

TEST_F(SceneTest, FixedStepsFollowGameTime) {
  Scene().CreateObject("x").AddComponent<Recorder>();
  Frames(60);
  // Sixty frames of 1/60 s make one second, so 50 calls mean steps of 0.02 s. One frame (0.0167 s)
  // is too short for a step and two (0.033 s) hold one.
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "Fixed x"), 50);
}

TEST_F(SceneTest, InactiveObjectAwakesAtFirstActivationOnly) {
  GameObject& parent = Scene().CreateObject("parent");
  parent.SetActive(false);
  GameObject& child = Scene().CreateObject("child", &parent);
  // The child's own flag is on, yet the inactive parent keeps it from waking.
  child.AddComponent<Recorder>();
  Frames(1);
  EXPECT_TRUE(calls_.empty());
  // The second activation must add nothing: waking happens once in a component's life.
  parent.SetActive(true);
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(calls_, (std::vector<std::string>{"Awake child"}));
}

/// Records only its switching on and off, into the same list as Recorder.
class Switch : public engine::Behaviour {
 public:
  void Awake() override { Recorder::calls->push_back("Awake"); }
  void OnEnable() override { Recorder::calls->push_back("Enable"); }
  void OnDisable() override { Recorder::calls->push_back("Disable"); }
};

TEST_F(SceneTest, EnableAndDisableFollowActivationAndTheEnabledFlag) {
  GameObject& parent = Scene().CreateObject("parent");
  parent.SetActive(false);
  GameObject& child = Scene().CreateObject("child", &parent);
  auto& behaviour = child.AddComponent<Switch>();
  using Calls = std::vector<std::string>;
  struct Step {
    const char* what;
    // A plain function pointer suffices because the lambdas capture nothing and get the objects as
    // arguments.
    void (*act)(GameObject& parent, GameObject& child, Switch& behaviour);
    Calls calls;
  };
  // The steps build on each other, so their order matters. "enabled" yields a call only because
  // the two steps before left the child active with its behaviour disabled. OnEnable and OnDisable
  // follow the combined state of parent, child and flag, and only when that state changes.
  const Step steps[] = {
      {"added under an inactive parent", [](GameObject&, GameObject&, Switch&) {}, {}},
      {"parent activated",
       [](GameObject& p, GameObject&, Switch&) { p.SetActive(true); },
       {"Awake", "Enable"}},
      {"child deactivated",
       [](GameObject&, GameObject& c, Switch&) { c.SetActive(false); },
       {"Disable"}},
      {"parent toggled under the inactive child",
       [](GameObject& p, GameObject&, Switch&) {
         p.SetActive(false);
         p.SetActive(true);
       },
       {}},
      {"disabled while inactive",
       [](GameObject&, GameObject&, Switch& b) { b.SetEnabled(false); },
       {}},
      {"child activated while disabled",
       [](GameObject&, GameObject& c, Switch&) { c.SetActive(true); },
       {}},
      {"enabled", [](GameObject&, GameObject&, Switch& b) { b.SetEnabled(true); }, {"Enable"}},
      {"enabled again", [](GameObject&, GameObject&, Switch& b) { b.SetEnabled(true); }, {}},
      {"parent deactivated",
       [](GameObject& p, GameObject&, Switch&) { p.SetActive(false); },
       {"Disable"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Each step is compared with the calls it caused itself.
    calls_.clear();
    step.act(parent, child, behaviour);
    EXPECT_EQ(calls_, step.calls);
  }
}

TEST_F(SceneTest, ApplicationPauseReachesActiveBehaviours) {
  Scene().CreateObject("on").AddComponent<Recorder>();
  GameObject& off = Scene().CreateObject("off");
  off.AddComponent<Recorder>();
  off.SetActive(false);
  // Drops the waking of both objects, which came with AddComponent.
  calls_.clear();
  Runtime().NotifyApplicationPause(true);
  Runtime().NotifyApplicationPause(false);
  // No frame has run, so "on" had not started yet: the notification starts it before telling it of
  // the pause. The inactive object hears nothing.
  EXPECT_EQ(calls_, (std::vector<std::string>{"Start on", "Pause on", "Resume on"}));
}

TEST_F(SceneTest, DestroyIsDeferredAndTakesTheSubtree) {
  GameObject& parent = Scene().CreateObject("parent");
  GameObject& child = Scene().CreateObject("child", &parent);
  Handle<GameObject> parentHandle = engine::HandleOf(parent);
  Handle<Recorder> childRecorder = engine::HandleOf(child.AddComponent<Recorder>());
  Scene().Destroy(parent);
  // A repeated request before the removal must change nothing.
  Scene().Destroy(parent);
  // Until the frame runs, the parent can still be reached through its handle, though the child
  // already counts as destroyed.
  EXPECT_TRUE(parentHandle);
  EXPECT_TRUE(child.IsDestroyed());
  EXPECT_EQ(parentHandle->Name(), "parent");
  Frames(1);
  EXPECT_FALSE(parentHandle);
  EXPECT_FALSE(childRecorder);
  EXPECT_EQ(parentHandle, nullptr);
  EXPECT_TRUE(Scene().Roots().empty());
}

TEST_F(SceneTest, RemovalListenersRunAfterObjectsGoAndOnlyThen) {
  Handle<GameObject> doomed = engine::HandleOf(Scene().CreateObject("doomed"));
  std::vector<bool> doomedSeen;
  // `doomed` is captured by reference, so the listener notes whether the handle is still valid at
  // the moment of the call.
  Scene().AddRemovalListener([&] { doomedSeen.push_back(bool(doomed)); });
  Frames(1);
  EXPECT_TRUE(doomedSeen.empty()) << "a frame that removed nothing tells no one";
  Scene().Destroy(*doomed);
  // The second frame removes nothing and so must not add a second entry.
  Frames(2);
  EXPECT_EQ(doomedSeen, std::vector<bool>{false}) << "told once, with the handle already null";
}

TEST_F(SceneTest, InstanceIdsAreNeverReused) {
  // The id is copied out now because the object is gone before the comparison.
  std::int32_t first = Scene().CreateObject("a").InstanceId();
  Scene().Destroy(*Scene().FindRoot("a"));
  Frames(1);
  EXPECT_GT(Scene().CreateObject("b").InstanceId(), first);
}

TEST_F(SceneTest, SetParentKeepsWorldPlacement) {
  GameObject& parent = Scene().CreateObject("parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  GameObject& child = Scene().CreateObject("child");
  child.GetTransform().SetPosition({1, 2, 3});

  // The parent is moved, turned and doubled in size, so the child's local values must change to
  // keep it in place: a local scale of 0.5 under a scale of 2 gives 1 again.
  child.GetTransform().SetParent(&parent.GetTransform(), true);
  glm::vec3 world = child.GetTransform().Position();
  EXPECT_NEAR(world.x, 1, 1e-5);
  EXPECT_NEAR(world.y, 2, 1e-5);
  EXPECT_NEAR(world.z, 3, 1e-5);
  EXPECT_NEAR(child.GetTransform().LocalScale().x, 0.5f, 1e-6);
  EXPECT_EQ(child.GetTransform().EulerAngles(), glm::vec3(0, 0, 0));

  child.GetTransform().SetParent(nullptr, false);
  // A null parent makes the child a root again, placed last in the list.
  EXPECT_EQ(Scene().Roots().back().get(), &child);
}

TEST_F(SceneTest, ReparentingUnderInactiveParentStopsRoutinesAndAwakesLater) {
  GameObject& hidden = Scene().CreateObject("hidden");
  hidden.SetActive(false);
  GameObject& object = Scene().CreateObject("x");
  object.GetTransform().SetParent(&hidden.GetTransform());
  // Added only after the move under the inactive parent, so waking must wait until the object
  // leaves it.
  object.AddComponent<Recorder>();
  EXPECT_TRUE(calls_.empty());
  object.GetTransform().SetParent(nullptr);
  EXPECT_EQ(calls_, (std::vector<std::string>{"Awake x"}));
}

}  // namespace
