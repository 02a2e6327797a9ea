#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Entity_CheckpointConfig.h"
#include "framework/BaseActivity.h"
#include "framework/ui/BaseActivityUI.h"
#include "tests/services/ads/ScriptedAdsClient.h"
#include "tests/support/TestRuntime.h"

namespace pagestest {

/// What the game reported to analytics, one line per report: "start level2", "finish level2",
/// "fail level2".
class RecordingAnalytics;

/// A headless runtime with the game's page, level and clock types, small page templates, the
/// menu's UI root and the level holder as the game controller makes them, a level table, a
/// progress record with every level but the first locked, recording analytics and a scripted
/// ads client.
class PagesTest : public testsupport::RuntimeTest {
 protected:
  PagesTest();
  ~PagesTest() override;

  /// `count` levels, each with a table row of `row`'s values under its own ID.
  void Levels(int count, const Entity_CheckpointConfig::Param& row);
  /// A level attempt as the loader leaves it: level `level` current, a fresh level UI root under
  /// the holder and the HUD page on it; the HUD page.
  engine::GameObject* StartAttempt(std::int32_t level);
  /// Ends the attempt's objects as the loader's Close does.
  void CloseAttempt();

  /// The first recorded page with a View of class T that is not destroyed; nullptr if none.
  template <class T>
  engine::GameObject* PageOf() const {
    for (const BaseActivityUI::UI_Class& page : BaseActivityUI::UI)
      if (engine::GameObject* object = page._pageObject.Get())
        if (!object->IsDestroyed() && BaseActivity::GetClassObject<T>(object)) return object;
    return nullptr;
  }
  template <class T>
  std::shared_ptr<T> ViewOf() const {
    return BaseActivity::GetClassObject<T>(PageOf<T>());
  }
  template <class T>
  bool Shown() const {
    engine::GameObject* page = PageOf<T>();
    return page && page->ActiveInHierarchy();
  }
  /// Clicks the button on the child `child` of `page`.
  static void Press(engine::GameObject& page, const std::string& child);
  /// The component T on the child `child` of `page`.
  template <class T>
  static T& On(engine::GameObject& page, const std::string& child) {
    return *Child(page, child).template GetComponent<T>();
  }
  static engine::GameObject& Child(engine::GameObject& page, const std::string& child);
  /// Counts the publications of `event` from now on.
  std::shared_ptr<int> Count(const std::string& event);

  std::vector<std::string>& Reports();
  /// The message on the tips page; none when the page is not shown.
  std::optional<std::string> Tip() const;

  engine::GameObject* menu_ = nullptr;
  engine::GameObject* holder_ = nullptr;
  engine::GameObject* levelUi_ = nullptr;
  std::shared_ptr<ScriptedAdsClient> ads_ = std::make_shared<ScriptedAdsClient>();

 private:
  static void ResetGameState();
  std::shared_ptr<RecordingAnalytics> analytics_;
};

}  // namespace pagestest
