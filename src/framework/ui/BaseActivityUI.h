#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/BaseActivity.h"
#include "framework/ViewRegistry.h"
#include "platform/scene/Handle.h"
#include "platform/time/Timers.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// Base of every page View. Pages are shown by class on one of four layers, reused while they
/// exist, hidden with or without a delayed destruction, and listed in `UI`. The manager never
/// hides a page because another one is shown: each page decides that for itself.
class BaseActivityUI : public BaseActivity {
 public:
  enum class UIType : std::int32_t { None = 0, BaseRoot = 1, Normal = 2, Fixed = 3, PopUp = 4 };

  /// One existing page.
  struct UI_Class {
    engine::Handle<engine::GameObject> _pageObject;
    /// The pending delayed destruction; 0 when there is none.
    engine::TimerId _timer = 0;
    /// Instance id of the UI root when the page was created.
    std::int32_t _basrId = 0;
  };

  /// The current UI root; UIManagementView sets it whenever it is enabled.
  static inline engine::Handle<engine::Transform> root;
  /// Every existing page, in creation order.
  static inline std::vector<UI_Class> UI;

  /// Shows the page of class T on layer `t`, reusing it while it exists; its object, or nullptr
  /// when its template is missing.
  template <class T>
  static engine::GameObject* ShowPage(UIType t) {
    return ShowPage1<T>(t);
  }
  template <class T>
  static engine::GameObject* ShowPage1(UIType t) {
    return ShowPageNamed(ViewRegistry::NameOf<T>(), t);
  }
  /// ShowPage by the View's registered name, for code that cannot depend on the page's class.
  static engine::GameObject* ShowPageNamed(std::string_view viewName, UIType t);
  /// Activates `G` through the framework and puts it on top of its layer; `t` is not used.
  static engine::GameObject* StartUp(engine::GameObject* G, UIType t);

  /// Hides this page.
  void Hide();
  static void Hide(engine::GameObject* G);
  /// Hides `G` now and destroys it after `f` seconds of game time unless it is shown again.
  static void Hide(engine::GameObject* G, float f);
  template <class T>
  static void Hide() {
    if (engine::GameObject* page = FindPage(PageNameOf(ViewRegistry::NameOf<T>())))
      _SetActive(false, page);
  }
  template <class T>
  static void Hide(float f) {
    if (engine::GameObject* page = FindPage(PageNameOf(ViewRegistry::NameOf<T>()))) {
      ScheduleDestroy(page, f);
      _SetActive(false, page);
    }
  }

  /// Esc (or a gamepad's Back) while this page is the top one that takes it: does what the
  /// page's own way out does and says true, or says false to leave the key to the page below.
  virtual bool Back() { return false; }
  /// Offers Esc to the shown pages of the current UI root from the top down (the highest layer,
  /// the last shown in it first) until one takes it.
  static void BackOnTopPage();

  /// Destroys every page of the current UI root.
  static void CloseAll();
  /// Runs the activation (or deactivation) hooks of every page of the current UI root, leaving
  /// their active flags as they are.
  static void SetActiveAll(bool b);

  /// The page name of a View class name: "MainUIView" → "MainUI".
  static std::string PageNameOf(std::string_view viewName);
  /// The layer a page object sits in, judged by its container.
  static UIType LayerOf(const engine::GameObject& page);
  static const char* UITypeName(UIType t);

  /// Forgets every page and the root; for test fixtures only.
  static void ResetForTests();

 private:
  /// The first recorded page whose object is named `pageName` + "(Clone)".
  static engine::GameObject* FindPage(const std::string& pageName);
  static UI_Class* FindRecordNamed(const std::string& pageName);
  static UI_Class* FindRecord(const engine::GameObject& page);
  /// The container of layer `t`; the UI root itself for None.
  static engine::Transform* LayerParent(UIType t);
  /// Destroys a recorded page after `f` seconds of game time; nothing for any other object.
  static void ScheduleDestroy(engine::GameObject* G, float f);
  static std::int32_t CurrentRootId();
};
