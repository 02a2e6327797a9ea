/*
 * Checks how pages are shown, stacked, hidden and destroyed by `BaseActivityUI`, using a real UI
 * root and three recording pages. The tests look at three things: the hooks the pages recorded,
 * their place among their parent's children, and the `BaseActivityUI::UI` list. Pointer hits in
 * the middle of the screen show which page is really on top. The delayed hide is tested twice,
 * once by object and once by View class, with the same expectations.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/ui/UIManagementEntity.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "tests/app/GameTest.h"

namespace {

using apptest::Hooks;
using apptest::PageAView;
using apptest::PageBView;
using apptest::PageCView;
using UIType = BaseActivityUI::UIType;

/// The page manager on the game's own UI root, with three full-screen pages A, B and C.
class PageManagerTest : public apptest::GameTest {
 protected:
  // The UI root is made first, by the initialiser. Hooks are cleared last, so each test starts
  // from an empty record.
  PageManagerTest() : uiRoot_(MakeUiRoot()) {
    for (const char* page : {"PageA", "PageB", "PageC"}) WritePageTemplate(page);
    Hooks().clear();
  }

  // Types other than `Normal` and `PopUp` fall through to `BaseRoot`, `None` included. The test
  // for `None` therefore compares with `uiRoot_` directly.
  engine::Transform& Layer(UIType t) {
    auto* layers = uiRoot_.GetComponent<UIManagementEntity>();
    switch (t) {
      case UIType::Normal:
        return *layers->Normal.Get();
      case UIType::PopUp:
        return *layers->PopUp.Get();
      default:
        return *layers->BaseRoot.Get();
    }
  }
  /// What a press in the middle of the screen hits.
  engine::GameObject* HitInTheMiddle() {
    // Half the screen size is its centre, which full-screen pages all cover, so the hit depends on
    // stacking alone.
    return Runtime().Service<engine::EventSystem>().Raycast(engine::Screen::Current().Size() *
                                                            0.5f);
  }

  engine::GameObject& uiRoot_;
};

TEST_F(PageManagerTest, ShowingAVisiblePageReusesItAndPutsItOnTop) {
  engine::GameObject* a = BaseActivityUI::ShowPage<PageAView>(UIType::Normal);
  BaseActivityUI::ShowPage<PageBView>(UIType::Normal);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"PageAView.OnCreated", "PageAView.OnEnabled",
                                               "PageAView.OnStarted", "PageBView.OnCreated",
                                               "PageBView.OnEnabled", "PageBView.OnStarted"}));
  Hooks().clear();

  // A was child 0 and B child 1. Showing A again returns the same object and moves it to index 1,
  // above B, without adding an entry to the list.
  EXPECT_EQ(BaseActivityUI::ShowPage<PageAView>(UIType::Normal), a);
  // The message is evaluated only when the check fails, so `front()` is not called on an empty
  // list.
  EXPECT_TRUE(Hooks().empty()) << Hooks().front();
  EXPECT_EQ(&Layer(UIType::Normal).Child(1).GetGameObject(), a);
  EXPECT_EQ(BaseActivityUI::UI.size(), 2u);
}

TEST_F(PageManagerTest, LayersStackByOrderAndTheTopmostTakesThePointer) {
  engine::GameObject* c = BaseActivityUI::ShowPage<PageCView>(UIType::PopUp);
  engine::GameObject* a = BaseActivityUI::ShowPage<PageAView>(UIType::Normal);
  engine::GameObject* b = BaseActivityUI::ShowPage<PageBView>(UIType::Normal);
  // Stops the test here if a page is null, since the lines below dereference them.
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(c->Parent(), &Layer(UIType::PopUp).GetGameObject());
  EXPECT_EQ(a->GetTransform().SiblingIndex(), 0);
  EXPECT_EQ(b->GetTransform().SiblingIndex(), 1);
  EXPECT_GT(Layer(UIType::PopUp).GetGameObject().GetComponent<engine::Canvas>()->sortingOrder,
            Layer(UIType::Normal).GetGameObject().GetComponent<engine::Canvas>()->sortingOrder);

  // C lies above both although it was shown first; below it, B lies above A.
  EXPECT_EQ(HitInTheMiddle(), c);
  BaseActivityUI::Hide<PageCView>();
  EXPECT_EQ(HitInTheMiddle(), b);
  BaseActivityUI::Hide(b);
  EXPECT_EQ(HitInTheMiddle(), a);
  // B was hidden, not destroyed; showing it again puts it back above A.
  BaseActivityUI::ShowPage<PageBView>(UIType::Normal);
  EXPECT_EQ(HitInTheMiddle(), b);
}

TEST_F(PageManagerTest, APageStaysInTheLayerItWasCreatedIn) {
  engine::GameObject* a = BaseActivityUI::ShowPage<PageAView>(UIType::Normal);
  BaseActivityUI::Hide<PageAView>();
  // The layer argument counts only when the page is created. Asking for `PopUp` returns the
  // existing page, still under `Normal`.
  EXPECT_EQ(BaseActivityUI::ShowPage<PageAView>(UIType::PopUp), a);
  EXPECT_EQ(a->Parent(), &Layer(UIType::Normal).GetGameObject());
  EXPECT_EQ(BaseActivityUI::LayerOf(*a), UIType::Normal);
  EXPECT_TRUE(a->ActiveInHierarchy());
}

TEST_F(PageManagerTest, LayerNoneIsTheUiRootItself) {
  engine::GameObject* a = BaseActivityUI::ShowPage<PageAView>(UIType::None);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Parent(), &uiRoot_);
  // Beside the four containers, after them.
  EXPECT_EQ(uiRoot_.ChildCount(), 5);
  // The containers take indexes 0 to 3, so the page is child 4.
  EXPECT_EQ(&uiRoot_.Child(4), a);
}

TEST_F(PageManagerTest, AMissingTemplateShowsNothing) {
  // The fixture wrote this template, so it has to be removed before the first show.
  std::filesystem::remove(content_.Path() / "resources/Prefabs/UI/PageC.prefab.json");
  EXPECT_EQ(BaseActivityUI::ShowPage<PageCView>(UIType::Normal), nullptr);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "物体不能为空"));
  EXPECT_TRUE(BaseActivityUI::UI.empty());
}

/// The two ways of hiding a page with a delayed destruction.
struct DelayedHide {
  const char* name;
  // A plain function pointer is enough, as the lambdas below capture nothing.
  void (*hide)(engine::GameObject* page, float seconds);
};

class DelayedHideTest : public PageManagerTest, public ::testing::WithParamInterface<DelayedHide> {
 protected:
  void HideFor(engine::GameObject* page, float seconds) { GetParam().hide(page, seconds); }
};

TEST_P(DelayedHideTest, AShowBeforeTheDelayKeepsThePage) {
  engine::GameObject* a = BaseActivityUI::ShowPage<PageAView>(UIType::Normal);
  HideFor(a, 1.0f);
  EXPECT_FALSE(a->ActiveSelf());
  Frames(30);  // half a second
  // Showing the page halfway through the delay has to cancel the pending destruction, not just
  // make the page visible.
  EXPECT_EQ(BaseActivityUI::ShowPage<PageAView>(UIType::Normal), a);
  Hooks().clear();
  // 30 + 90 frames are two seconds in all, well past the one-second delay, so a destruction still
  // pending would show up as hooks.
  Frames(90);
  EXPECT_TRUE(Hooks().empty());
  ASSERT_EQ(BaseActivityUI::UI.size(), 1u);
  EXPECT_EQ(BaseActivityUI::UI[0]._pageObject.Get(), a);
  EXPECT_TRUE(a->ActiveInHierarchy());
}

TEST_P(DelayedHideTest, ADelayThatRunsOutDestroysThePage) {
  engine::GameObject* a = BaseActivityUI::ShowPage<PageAView>(UIType::Normal);
  // The id is copied now because the object can't be read once it is destroyed.
  const std::int32_t firstId = a->InstanceId();
  Hooks().clear();
  HideFor(a, 1.0f);
  // 70 frames are about 1.17 seconds, just beyond the delay.
  Frames(70);
  // `OnDisabled` is expected twice: once for the hide, and once more right before `OnDestroyed`,
  // although the page is already inactive by then.
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"PageAView.OnDisabled", "PageAView.OnDisabled",
                                               "PageAView.OnDestroyed"}));
  EXPECT_TRUE(BaseActivityUI::UI.empty());

  Hooks().clear();
  engine::GameObject* again = BaseActivityUI::ShowPage<PageAView>(UIType::Normal);
  ASSERT_NE(again, nullptr);
  // Compares ids rather than pointers, since a new object may get the address of the freed one.
  EXPECT_NE(again->InstanceId(), firstId);
  EXPECT_EQ(Hooks().front(), "PageAView.OnCreated");
}

INSTANTIATE_TEST_SUITE_P(HideForms, DelayedHideTest,
                         ::testing::Values(DelayedHide{"HideObject",
                                                       [](engine::GameObject* page, float seconds) {
                                                         BaseActivityUI::Hide(page, seconds);
                                                       }},
                                           DelayedHide{"HideClass",
                                                       [](engine::GameObject*, float seconds) {
                                                         // The class form finds the page by its View type, so
                                                         // the object argument is ignored.
                                                         BaseActivityUI::Hide<PageAView>(seconds);
                                                       }}),
                         [](const ::testing::TestParamInfo<DelayedHide>& info) {
                           // The name ends up in the test's name, so it may hold only letters,
                           // digits and underscores.
                           return info.param.name;
                         });

}  // namespace
