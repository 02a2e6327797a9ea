#include <gtest/gtest.h>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "tests/support/TestRuntime.h"

namespace {

using testsupport::RuntimeTest;

class Recorder : public engine::Behaviour {
 public:
  static inline std::vector<std::string>* calls = nullptr;
  int value = 0;
  engine::Handle<engine::GameObject> target;
  void Awake() override { calls->push_back("Awake " + GetGameObject().Name()); }
  void Start() override { calls->push_back("Start " + GetGameObject().Name()); }
  void Update() override { calls->push_back("Update " + GetGameObject().Name()); }
};

class SceneTest : public RuntimeTest {
 protected:
  SceneTest() {
    Recorder::calls = &calls_;
    engine::ComponentRegistry::Register<Recorder>("Recorder")
        .Field("value", &Recorder::value)
        .Field("target", &Recorder::target);
  }
  std::vector<std::string> calls_;
};

TEST_F(SceneTest, CopyOfTemplateAwakesParentFirstAndBindsReferences) {
  WriteResource("Prefabs/A.prefab.json", R"({
    "name": "A", "components": [ { "type": "Recorder", "value": 3, "target": "#B/C" } ],
    "children": [ { "name": "B", "children": [ { "name": "C",
        "components": [ { "type": "Recorder" } ] } ] } ] })");
  auto source = Runtime().GetResources().LoadTemplate("Prefabs/A");
  ASSERT_TRUE(source);
  engine::GameObject& copy = source->Instantiate(Scene(), nullptr);
  EXPECT_EQ(copy.Name(), "A(Clone)");
  auto* recorder = copy.GetComponent<Recorder>();
  ASSERT_TRUE(recorder);
  EXPECT_EQ(recorder->value, 3);
  EXPECT_EQ(recorder->target.Get(), copy.FindPath("B/C"));
  EXPECT_EQ(calls_, (std::vector<std::string>{"Awake A(Clone)", "Awake C"}));
  Frames(1);
  EXPECT_EQ(calls_.size(), 6u);
}

TEST_F(SceneTest, DestroyedObjectReadsNullAfterTheFrame) {
  engine::GameObject& object = Scene().CreateObject("x");
  engine::Handle<engine::GameObject> handle = engine::HandleOf(object);
  Scene().Destroy(object);
  EXPECT_TRUE(handle);
  EXPECT_TRUE(handle->IsDestroyed());
  Frames(1);
  EXPECT_FALSE(handle);
}

}  // namespace
