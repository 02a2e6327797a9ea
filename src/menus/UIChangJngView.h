#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/BaseActivity.h"
#include "framework/tween/Tweener.h"
#include "platform/scene/Handle.h"
#include "platform/time/Timers.h"

class UIChangJngEntity;

namespace engine {
class Transform;
}

/// 路边动态 (roadside motion): one scenery piece of the display scene and its bobbing.
class LBDT {
 public:
  engine::Handle<engine::Transform> _transform;
  /// The bobbing of the piece's "Cube", or none before its first launch.
  std::optional<Dy::Tweener> _tweener;
  /// The piece's journey from the start point to the end point, or none.
  std::optional<Dy::Tweener> _journey;

  /// Stops both animations and takes the piece off the road.
  void Stop();
};

/// The 3D scene drawn behind the main menu and the shop: the display ball wearing the selected
/// style turns, and scenery pieces drift from the start point to the end point, one every 2.0 s.
/// It lives under the menu's UI root, so it runs while the menu is shown and stops in a level:
/// deactivating it also stops the pieces, so a hidden scene does no work during play.
class UIChangJngView : public BaseActivity {
 public:
  /// What the placed template piece (DongTaiJing 0) was made from; further pieces are copies of it.
  static constexpr const char* kPieceTemplate = "Prefabs/System/ChangJngPiece";

  /// 路边动态: the scenery pieces launched so far, reused once they have arrived.
  std::vector<std::shared_ptr<LBDT>> LuBiangDongTai;
  /// The looping launch countdown while the scene is active; 0 when there is none.
  engine::TimerId timer = 0;
  /// Seconds since the scene was last activated.
  float Qiu_double = 0.0f;
  /// 角度: the display ball's current angle in degrees.
  float JiaoDu = 0.0f;
  engine::Handle<UIChangJngEntity> Entity;

  /// Puts the selected style on the ball material; logs "颜色不存在" when no style has its id.
  void QiuReset();
  /// Turns the display ball by the time passed (each late phase).
  void QiuUP();
  /// 动态: launches one scenery piece, reusing one that has arrived.
  void DongTai();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::string LateId() const;
  /// Cancels the launches and stops every piece.
  void StopScenery();
};
