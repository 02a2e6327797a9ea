#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

/// The entry of the game: on creation it starts the services in their fixed order, builds the
/// two persistent roots and shows the first page; it writes the save data when the application
/// goes to the background. What it starts, shows and saves is registered in StartupSteps.
class GameController : public engine::Behaviour {
 public:
  /// Number of levels: the templates found in "Prefabs/Checkpoint" at start-up.
  static inline std::int32_t CheckpointZong = 0;
  /// [0] the menu's UI root, [1] the level holder; created once and never destroyed.
  static inline std::array<engine::Handle<engine::GameObject>, 2> roots;

  void Awake() override;
  void OnApplicationPause(bool paused) override;

  /// Runs the start-up sequence; false when a step failed (the configuration tables cannot be
  /// loaded), in which case nothing after it is started.
  [[nodiscard]] bool InitController();
  void Start1();
  /// Writes every live save-data record, in the order of first use.
  void SavePlayerData();

  /// Whether the start-up ran to its end; the app stops when it did not.
  bool Started() const { return started_; }

  /// Forgets the roots and the level count; for test fixtures only.
  static void ResetForTests();

 private:
  bool started_ = false;
};
