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

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  /// Shows mark `first` (sounding) or mark `first` + 1 (muted).
  void ShowMarks(std::size_t first, bool muted);
  /// Flips the mute flag of the music (true) or effect channel; the new flag.
  static bool Toggle(bool music);
};
