#pragma once

#include <string>

#include "framework/ui/BaseActivityUI.h"
#include "platform/scene/GameObject.h"
#include "tests/app/GameTest.h"

namespace menustest {

/// The game started on its own system templates, menu pages, materials and art, small tables and
/// `levels` stand-in level templates (`kLevels` unless a case asks for more): the main menu is
/// shown on the menu's UI root.
class MenusTest : public apptest::GameTest {
 protected:
  static constexpr int kLevels = 10;

  /// `withDisplayScene`: the menu's UI root carries the 3D display scene, as in the game;
  /// without it the scheduler runs only the pages' own loops.
  explicit MenusTest(bool withDisplayScene = false, int levels = kLevels);

  /// The live page object of View T, or nullptr.
  template <class T>
  engine::GameObject* Page() {
    const std::string name = BaseActivityUI::PageNameOf(ViewRegistry::NameOf<T>()) + "(Clone)";
    for (const auto& page : BaseActivityUI::UI)
      if (page._pageObject && page._pageObject->Name() == name) return page._pageObject.Get();
    return nullptr;
  }
  /// The View of the live page T; nullptr when there is none.
  template <class T>
  std::shared_ptr<T> View() {
    return BaseActivity::GetClassObject<T>(Page<T>());
  }
  /// Runs frames for `seconds` of game time.
  void Seconds(float seconds);

 private:
  /// Copies a folder of the game's resources into the scratch content.
  void CopyGameFolder(const std::string& folder);
};

}  // namespace menustest
