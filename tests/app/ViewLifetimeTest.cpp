#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/BaseActivity.h"
#include "framework/ViewRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/app/GameTest.h"

namespace {

/// Every composable View of the game (and the fixture's recording pages) on an object of its own,
/// in a level-sized world: the UI root, the tables.
class ViewLifetimeTest : public apptest::GameTest {
 protected:
  ViewLifetimeTest() {
    WriteTables();
    MakeUiRoot();
  }

  /// A copy of a one-object template carrying `stem` + "Entity", composed as the game does.
  engine::GameObject& Compose(const std::string& stem) {
    WriteResource("Prefabs/Lifetime/" + stem + ".prefab.json", R"({
      "name": ")" + stem + R"(",
      "components": [ { "type": "RectTransform" }, { "type": ")" + stem +
                                                                   R"(Entity" } ]
    })");
    engine::GameObject* copy = BaseActivity::_Instantiate(
        Runtime().GetResources().LoadTemplate("Prefabs/Lifetime/" + stem), nullptr);
    EXPECT_NE(copy, nullptr);
    return *copy;
  }
};

/// The stems of every View that an Entity of the game brings ("GameCamera" for GameCameraView).
std::vector<std::string> ComposableStems() {
  std::vector<std::string> stems;
  for (const char* base : {"BaseActivity", "BaseActivityUI"}) {
    for (const std::string& view : ViewRegistry::DirectSubclassesOf(base)) {
      std::string stem = view.substr(0, view.size() - std::string_view("View").size());
      if (engine::ComponentRegistry::Find(stem + "Entity")) stems.push_back(stem);
    }
  }
  return stems;
}

// Objects of a level go without _Destroy when their group's head does, pages with the level's UI
// root: their Views must not run on (a loop of a View whose object is gone reads freed memory).
TEST_F(ViewLifetimeTest, AViewGoesWithItsObjectWithoutHooks) {
  const std::vector<std::string> stems = ComposableStems();
  ASSERT_FALSE(stems.empty());
  for (const std::string& stem : stems) {
    SCOPED_TRACE(stem);
    engine::GameObject& object = Compose(stem);
    const std::int32_t id = object.InstanceId();
    std::weak_ptr<BaseActivity> view = BaseActivity::GetClassObject(&object);
    ASSERT_FALSE(view.expired());
    Frames(2);
    apptest::Hooks().clear();

    Scene().Destroy(object);
    Frames(3);
    EXPECT_TRUE(view.expired()) << "the View outlived its object";
    EXPECT_FALSE(BaseActivity::baseActivities.contains(id));
    EXPECT_TRUE(apptest::Hooks().empty()) << "retiring ran " << apptest::Hooks().front();
  }
}

TEST_F(ViewLifetimeTest, DestroyingThroughTheFrameworkStillRunsTheHooksOnce) {
  engine::GameObject& object = Compose("PageA");
  std::weak_ptr<BaseActivity> view = BaseActivity::GetClassObject(&object);
  apptest::Hooks().clear();
  BaseActivity::_Destroy(&object);
  Frames(2);
  EXPECT_EQ(apptest::Hooks(),
            (std::vector<std::string>{"PageAView.OnDisabled", "PageAView.OnDestroyed"}));
  EXPECT_TRUE(view.expired());
}

}  // namespace
