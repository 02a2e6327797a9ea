#pragma once

#include "framework/ui/BaseActivityUI.h"

class SettingsEntity;

/// The settings page: music and sound effects, each muted or not, with a mark for each state.
class SettingsView : public BaseActivityUI {
 public:
  engine::Handle<SettingsEntity> Entity;

  /// Shows the marks of the stored settings.
  void RefreshWithData();
  /// 音乐: mutes or unmutes the music.
  void YingYue();
  /// 音效: mutes or unmutes the sound effects.
  void YingXiao();
  /// 关闭: closes the page, which goes 1.0 s later.
  void GuanBi();

  /// Esc closes the page.
  bool Back() override;

 protected:
  void OnCreated() override;
  void OnStarted() override;
};
