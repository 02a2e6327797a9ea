#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/tween/Tweener.h"
#include "framework/ui/BaseActivityUI.h"
#include "menus/ChooseLevelItemView.h"
#include "platform/ui/Image.h"

class ChooseLevelEntity;

/// The level-select page: one entry per level with its face and stars, shown a page of entries at
/// a time, the star total, and a panel that unlocks the next locked level for a rewarded video.
/// It opens on the page of the newest level the player may play.
class ChooseLevelView : public BaseActivityUI {
 public:
  /// The template every entry of the list is copied from (the page's `item` is one of them).
  static constexpr const char* kItemTemplate = "Prefabs/UI/ChooseLevelItem";
  /// The template of a page mark (the page's `pageMark` is one of them).
  static constexpr const char* kMarkTemplate = "Prefabs/UI/ChooseLevelMark";

  engine::Handle<ChooseLevelEntity> Entity;
  /// One entry per level, by level index; built once per page object.
  std::vector<std::unique_ptr<ChooseLevelItemView>> items;

  /// Reference pixels a page slides in from when it is turned to.
  static constexpr float kSlideDistance = 420.0f;
  /// Seconds the slide takes.
  static constexpr float kSlideSeconds = 0.25f;

  /// The page shown, from 0.
  std::int32_t page = 0;
  /// The page marks, one per page, built with the list.
  std::vector<engine::Handle<engine::Image>> marks;

  /// Builds the list on first use.
  void BuildList();
  /// How many pages the levels fill.
  std::int32_t PageCount() const;
  /// The page that holds the highest level the player may play.
  std::int32_t NewestUnlockedPage() const;
  /// Shows `target` (kept inside the pages). `from` says where it slides in from: +1 from the
  /// right (turning forward), -1 from the left, 0 at once.
  void GoToPage(std::int32_t target, std::int32_t from = 0);
  /// Turns by one page forward (+1) or back (-1); nothing past the first or the last.
  void TurnPage(std::int32_t step);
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
  void OnDestroyed() override;
  void OnEnabled() override;
  void OnStarted() override;

 private:
  std::int32_t PerPage() const;
  /// Follows a drag of the list by `offset` reference pixels; 0 puts it back.
  void FollowDrag(float offset);
  void StopSlide();
  /// Shows only the shown page's entries and marks the shown page.
  void ShowPageState();

  std::optional<Dy::Tweener> slide;
};
