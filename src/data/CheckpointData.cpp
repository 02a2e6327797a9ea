#include "data/CheckpointData.h"

#include <algorithm>

#include "framework/startup/GameController.h"

void CheckpointData::Initial() {
  if (!checkpoints) checkpoints.emplace();
  // A player who updates to a version with more levels has a shorter stored list: the missing
  // levels join locked, except the one after the last level completed, so the way on stays open
  // and every grade earned is kept.
  std::int32_t lastCompleted = -1;
  for (const Checkpoint& checkpoint : *checkpoints)
    if (checkpoint.State == 2) lastCompleted = std::max(lastCompleted, checkpoint.id);
  for (std::int32_t i = 0; i < GameController::CheckpointZong; ++i) {
    const bool stored =
        std::any_of(checkpoints->begin(), checkpoints->end(),
                    [i](const Checkpoint& checkpoint) { return checkpoint.id == i; });
    if (stored) continue;
    Checkpoint& checkpoint = checkpoints->emplace_back(i);
    if (i == lastCompleted + 1) checkpoint.State = 1;
  }
}
