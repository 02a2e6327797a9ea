#pragma once

#include <cstddef>

#include "framework/ui/BaseActivityUI.h"

class SuspendEntity;

/// The pause page: stops play while open and offers music and sound toggles, resume, restart
/// and back to the menu.
class SuspendView : public BaseActivityUI {
 public:
  engine::Handle<SuspendEntity> Entity;

  /// Shows the icons of both audio channels' mute settings.
  void RefreshWithData();
  /// 关闭: resume play at once.
  void GuanBi();
  /// 音乐: mutes or unmutes the music.
  void YingYue();
  /// 音效: mutes or unmutes the sound effects.
  void YingXiao();
  /// 重新: restart the level.
  void CongXin();
  /// 返回: back to the menu.
  void FanHui();

  /// Esc resumes play, as the pause page's own close does.
  bool Back() override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
};
