#pragma once

#include <memory>
#include <vector>

#include "framework/ui/BaseActivityUI.h"
#include "menus/ChooseLevelItemView.h"

class ChooseLevelEntity;

/// The level-select page: one entry per level with its face and stars, the star total, and a
/// panel that unlocks the next locked level for a rewarded video.
class ChooseLevelView : public BaseActivityUI {
 public:
  /// The template every entry of the list is copied from (the page's `item` is one of them).
  static constexpr const char* kItemTemplate = "Prefabs/UI/ChooseLevelItem";

  engine::Handle<ChooseLevelEntity> Entity;
  /// One entry per level, by level index; built once per page object.
  std::vector<std::unique_ptr<ChooseLevelItemView>> items;

  /// Builds the list on first use.
  void BuildList();
  /// Shows the star total and every entry's state; nothing before the list is built.
  void Refresh();
  /// 关闭: closes the page, keeping it for reuse.
  void GuanBi();
  /// Closes the unlock panel.
  void GuanBi1();
  /// 广告: opens the unlock panel.
  void guangGao();
  /// Asks for a rewarded video that pays with GuangGao.
  void guangGao1();
  /// The video's reward: the first locked level becomes playable. It touches only the progress
  /// record, so a reward that arrives after the page is gone still counts.
  static void GuangGao();

  /// Esc closes the unlock box when it is open, else the page.
  bool Back() override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
};
