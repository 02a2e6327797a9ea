#pragma once

#include <memory>
#include <vector>

#include "framework/BaseActivity.h"
#include "platform/scene/Handle.h"

class ChuanSongEntity;
class CollisionListener;

namespace engine {
class Collider;
}  // namespace engine

/// A teleporter pad: the ball ("Sphere") entering it is moved to the first other pad of the same
/// pair number, which stays disarmed until the ball leaves it, so the ball does not bounce back.
class ChuanSongView : public BaseActivity {
 public:
  /// 传送: every teleporter in creation order. A pad's View goes with its pad (a closed level's),
  /// and its entry is dropped when a partner is next looked for.
  static inline std::vector<std::weak_ptr<ChuanSongView>> ChuanShong;
  /// Armed: a ball entering this pad is sent away.
  bool b = true;
  engine::Handle<ChuanSongEntity> Entity;

  /// An object's collider enters the pad.
  void Entering(engine::Collider& other);
  /// An object's collider leaves the pad.
  void Leaving(engine::Collider& other);
  /// Empties the registry; for test fixtures only.
  static void ResetForTests();

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  /// The first other pad with this pad's pair number, or nullptr; forgets pads that are gone.
  std::shared_ptr<ChuanSongView> Partner();
};
