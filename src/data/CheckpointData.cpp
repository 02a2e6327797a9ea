#include "data/CheckpointData.h"

#include <algorithm>
#include <set>
#include <utility>

#include "framework/startup/GameController.h"

CheckpointData::Checkpoint* CheckpointData::Find(std::int32_t id) {
  return const_cast<Checkpoint*>(std::as_const(*this).Find(id));
}

const CheckpointData::Checkpoint* CheckpointData::Find(std::int32_t id) const {
  if (!checkpoints) return nullptr;
  auto it = std::find_if(checkpoints->begin(), checkpoints->end(),
                         [id](const Checkpoint& checkpoint) { return checkpoint.id == id; });
  return it == checkpoints->end() ? nullptr : &*it;
}

void CheckpointData::Initial() {
  if (!checkpoints) checkpoints.emplace();
  // A player who updates to a version with more levels has a shorter stored list: the missing
  // levels join locked, except the one after the last level completed, so the way on stays open
  // and every grade earned is kept.
  std::int32_t lastCompleted = -1;
  for (const Checkpoint& checkpoint : *checkpoints)
    if (checkpoint.State == 2) lastCompleted = std::max(lastCompleted, checkpoint.id);
  for (std::int32_t i = 0; i < GameController::CheckpointZong; ++i) {
    if (Find(i)) continue;
    Checkpoint& checkpoint = checkpoints->emplace_back(i);
    if (i == lastCompleted + 1) checkpoint.State = 1;
  }
}

bool CheckpointData::KeepInRange() {
  bool changed = false;
  auto clamp = [&changed](std::int32_t& value, std::int32_t low, std::int32_t high) {
    const std::int32_t kept = std::clamp(value, low, high);
    changed |= kept != value;
    value = kept;
  };
  clamp(checkpoint_int, 1, kMaxLevels);
  if (!checkpoints) return changed;
  std::set<std::int32_t> seen;
  const std::size_t before = checkpoints->size();
  std::erase_if(*checkpoints, [&seen](const Checkpoint& checkpoint) {
    return checkpoint.id < 0 || checkpoint.id >= kMaxLevels || !seen.insert(checkpoint.id).second;
  });
  changed |= checkpoints->size() != before;
  for (Checkpoint& checkpoint : *checkpoints) {
    clamp(checkpoint.Grade, 0, 3);
    clamp(checkpoint.State, 0, 2);
  }
  return changed;
}
