#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/WuTi.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace engine {
class Template;
}

/// Builds a parsed level under a parent object, group by group, for the game's loader and the
/// stand-alone test loader. A group takes two steps so that the loader can wait between them:
/// BeginGroup copies the head; FinishGroup applies the head's behaviours and makes its members.
class LevelBuilder {
 public:
  using Templates = std::vector<std::shared_ptr<const engine::Template>>;
  /// Copies a template under a parent (the framework's composing copy); nullptr when refused.
  using Copier = std::function<engine::GameObject*(const std::shared_ptr<const engine::Template>&,
                                                   engine::GameObject&)>;

  /// The wait after each group head; in practice one frame, so no frame copies the whole level.
  static constexpr float kGroupWait = 0.0005f;
  /// No level reaches further from the origin on any axis; beyond it the physics and the win
  /// checks lose all precision.
  static constexpr float kMaxCoordinate = 100000.0f;

  /// Why the level cannot be played, or empty when it can: its first record (the head the pages
  /// build on) matches no template, or a record lies beyond kMaxCoordinate on some axis.
  static std::string Refusal(const WuTi& level, const Templates& templates);

  /// `levelName` names the level in error lines ("V3").
  LevelBuilder(WuTi level, Templates templates, engine::GameObject& parent, std::string levelName,
               Copier copier);

  bool HasNextGroup() const { return index_ < level_.wuTiZus.size(); }
  /// Makes the head of the next group under the parent.
  void BeginGroup();
  /// Applies the head's behaviour entries and makes the group's members under the head; false
  /// (with an error line) when a behaviour refuses its data, which ends the build.
  [[nodiscard]] bool FinishGroup();
  /// The share of records handled so far, 0 … 1 (1 for a level without records).
  float Progress() const;
  const std::string& LevelName() const { return levelName_; }

  /// The object of one record: the copy of its template, or for "MapDongTai" the parent's existing
  /// child of that name; nullptr when there is none.
  engine::GameObject* MoXingChuShiHua(const FangKuai& record, engine::GameObject& parent);
  /// Placement in this order: world position, world rotation, local scale, own active flag (set
  /// directly, so no View hook runs), tag.
  static void FuZhi(engine::GameObject& object, const FangKuai& record);
  /// Applies one behaviour entry; false when the behaviour refuses the data.
  static bool ClassChuShiHua(const WuTiLei& entry, engine::GameObject& object);
  /// Whether the entry's behaviour must be added: a switch group the object does not carry yet.
  static bool PanDuanShiFouCunZai(const WuTiLei& entry, const engine::GameObject& object);
  /// Hands the entry's strings to the object's switch group; other behaviours keep the template's
  /// settings.
  static bool FuZhi(const WuTiLei& entry, engine::GameObject& object);

 private:
  /// Error line naming the level, the record index and the record's name.
  void Skip(std::size_t index, const std::string& why) const;
  bool ApplyBehaviours(std::size_t index, engine::GameObject& object);

  WuTi level_;
  Templates templates_;
  engine::Handle<engine::GameObject> parent_;
  std::string levelName_;
  Copier copier_;
  std::size_t index_ = 0;
  /// Record index of the current group's head, and its object (empty when it was skipped).
  std::size_t headIndex_ = 0;
  engine::Handle<engine::GameObject> head_;
};
