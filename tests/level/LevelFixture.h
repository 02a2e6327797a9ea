#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/BaseActivity.h"
#include "level/WuTi.h"
#include "platform/scene/Component.h"
#include "tests/support/TestRuntime.h"

class CheckpointView;

namespace leveltest {

/// A behaviour whose View records its hooks, to see which copies are composed and ended.
class ProbeEntity : public engine::Behaviour {};

class ProbeView : public BaseActivity {
 public:
  /// "created Coin(Clone)", "disabled …", "destroyed …" in hook order.
  static inline std::vector<std::string> events;

 protected:
  void OnCreated() override { events.push_back("created " + G->Name()); }
  void OnDisabled() override { events.push_back("disabled " + G->Name()); }
  void OnDestroyed() override { events.push_back("destroyed " + G->Name()); }
};

/// A fresh runtime with the game's level types, a menu root, the level holder composed from its
/// template, and level templates in "Prefabs/Checkpoint": Road (with a child MapDongTai), Coin
/// (with a probe), Lamp (inactive root) and two templates named Gate.
class LevelFixture : public testsupport::RuntimeTest {
 protected:
  LevelFixture();
  ~LevelFixture() override;

  /// Writes packaged/byte/V<n>.txt.
  void WriteLevelFile(int n, const std::vector<std::uint8_t>& bytes);
  void WriteLevel(int n, const WuTi& level);
  /// Steps frames until `done` holds, at most `limit`; whether it came to hold. The file is read
  /// on a worker thread, so each frame lasts a little real time, as a real one would.
  bool FramesUntil(const std::function<bool()>& done, int limit = 500);
  /// Steps frames until the holder has a child (the file was read and the first head made); the
  /// number of frames stepped, or -1.
  int FramesUntilFirstHead();
  /// The holder's children that are not destroyed.
  std::vector<engine::GameObject*> Heads() const;

  static WuTiZu Record(const std::string& name, std::int32_t group,
                       std::vector<WuTiLei> behaviours = {}, bool active = true);

  engine::GameObject* menu_ = nullptr;
  engine::GameObject* holder_ = nullptr;
  std::shared_ptr<CheckpointView> view_;
};

}  // namespace leveltest
