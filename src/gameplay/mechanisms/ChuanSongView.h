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
  /// 传送: every teleporter in creation order. Entries whose View or pad is gone (a closed level's)
  /// are dropped and never found as partners.
  static inline std::vector<std::weak_ptr<ChuanSongView>> ChuanShong;
  /// Armed: a ball entering this pad is sent away.
  bool b = true;
  ChuanSongEntity* Entity = nullptr;

  /// An object's collider enters the pad.
  void Entering(engine::Collider& other);
  /// An object's collider leaves the pad.
  void Leaving(engine::Collider& other);
  /// Empties the registry; for test fixtures only.
  static void ResetForTests();

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  /// Still in a scene that is not tearing it down.
  bool Exists() const;
  /// The first other existing pad with this pad's pair number, or nullptr; forgets vanished pads.
  std::shared_ptr<ChuanSongView> Partner();

  engine::Handle<CollisionListener> relay_;
};
