#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/BaseActivity.h"
#include "level/LevelBuilder.h"
#include "level/LoadingIndicator.h"
#include "platform/scene/Handle.h"
#include "platform/time/Routine.h"

class CheckpointEntity;

/// The level holder's View: builds level n from its file under the holder, one group of objects
/// per frame, then shows the HUD and start pages; clears the holder when a level is left.
class CheckpointView : public BaseActivity {
 public:
  /// 预制体: the templates a level may copy, from "Prefabs/Checkpoint"; filled by Up.
  std::vector<std::shared_ptr<const engine::Template>> YuZhiTi;
  engine::Handle<CheckpointEntity> Entity;

  /// Plays level `id`: closes the current one (stopping a load still running), loads the
  /// templates, starts the load and reports the level start.
  void Up(int id);
  /// Stops a running load and ends every object the levels built: the Views of heads and of
  /// member copies, and heads the framework did not compose.
  void Close();
  /// Stops the load routine if one runs.
  void Stop();
  /// Share of the current level's records built so far, 0 … 1; what the loading indicator shows.
  float Progress() const { return builder_ ? builder_->Progress() : 0.0f; }

  // See LevelBuilder: the steps of building one record.
  engine::GameObject* MoXingChuShiHua(const FangKuai& record, engine::GameObject& parent);
  void FuZhi(engine::GameObject& object, const FangKuai& record);
  bool ClassChuShiHua(const WuTiLei& entry, engine::GameObject& object);
  bool PanDuanShiFouCunZai(const WuTiLei& entry, const engine::GameObject& object);
  bool FuZhi(const WuTiLei& entry, engine::GameObject& object);

 protected:
  void OnCreated() override;

 private:
  engine::Routine Load(int level);
  /// Copies a template through the framework and remembers the copy for Close.
  engine::GameObject* Copy(const std::shared_ptr<const engine::Template>& source,
                           engine::GameObject& parent);
  /// Ends a load that failed: error line, level closed, menu back, and a tip for the player.
  void Fail(const std::string& path, const std::string& why);
  /// The share built so far, on screen and (each quarter) in the log.
  void ShowProgress();
  static int LevelNumber();

  engine::Routine routine_;
  std::optional<LevelBuilder> builder_;
  /// Every copy the levels made, heads and members, in creation order.
  std::vector<engine::Handle<engine::GameObject>> copies_;
  int loggedQuarter_ = 0;
  LoadingIndicator loading_;
};
