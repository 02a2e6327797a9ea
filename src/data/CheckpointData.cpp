#include "data/CheckpointData.h"

#include "framework/startup/GameController.h"

void CheckpointData::Initial() {
  if (checkpoints) return;
  checkpoints.emplace();
  for (std::int32_t i = 0; i < GameController::CheckpointZong; ++i) {
    Checkpoint& checkpoint = checkpoints->emplace_back(i);
    if (i == 0) checkpoint.State = 1;
  }
}
