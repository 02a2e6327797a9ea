#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/PlayerPrefsSaveKey.h"

/// The player's progress through the levels.
class CheckpointData : public Data<CheckpointData> {
 public:
  /// One level's result.
  class Checkpoint {
   public:
    explicit Checkpoint(std::int32_t id = 0) : id(id) {}

    /// Level index, 0-based (level number − 1).
    std::int32_t id;
    /// Best result in stars, 0..3.
    std::int32_t Grade = 0;
    /// 0 locked, 1 unlocked, 2 completed.
    std::int32_t State = 0;

    template <class Self, class Visit>
    static bool Fields(Self& self, Visit&& visit) {
      return visit("id", self.id) && visit("Grade", self.Grade) && visit("State", self.State);
    }
  };

  /// Number of the current level, 1-based.
  std::int32_t checkpoint_int = 1;
  /// One entry per level, in level order; none until Initial (a stored record always has it).
  std::optional<std::vector<Checkpoint>> checkpoints;

  std::string name() const override { return PlayerPrefsSaveKey::Checkpoint; }

  /// The entry of level index `id`: the first with that id (KeepInRange drops later ones); none
  /// when the list lacks it or there is no list yet.
  Checkpoint* Find(std::int32_t id);
  const Checkpoint* Find(std::int32_t id) const;

  /// Gives every level an entry: on a first run one locked entry per level with the first one
  /// unlocked; a stored list keeps its entries and gains locked ones for the levels it lacks, the
  /// one after the last completed level unlocked.
  void Initial();
  /// Grades into 0..3 and states into 0..2; entries of no level (an id below 0 or beyond
  /// kMaxLevels) and later entries of an id listed before are dropped. True when it changed any.
  bool KeepInRange();
  /// No version of the game has more levels; an id beyond it is not progress but damage.
  static constexpr std::int32_t kMaxLevels = 10000;

  template <class Self, class Visit>
  static bool Fields(Self& self, Visit&& visit) {
    return visit("checkpoint_int", self.checkpoint_int) && visit("checkpoints", self.checkpoints);
  }
};
