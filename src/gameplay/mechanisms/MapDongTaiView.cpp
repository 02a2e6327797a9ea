/*
 * Poses a platform as a function of game time. OnStarted fixes the centre and adds Step to the
 * fixed loop. Step reads the clock once, then applies at most one swing and at most one turn, both
 * computed afresh from that time rather than from the last pose.
 */
#include "gameplay/mechanisms/MapDongTaiView.h"

#include <cmath>
#include <string>

#include "gameplay/clock/GameTimeView.h"
#include "gameplay/mechanisms/MapDongTaiEntity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void MapDongTaiView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<MapDongTaiEntity>());
}

void MapDongTaiView::OnStarted() {
  weiZhiYuan = transform().Position();
  Add_Fixed("MapDongTai" + std::to_string(G->InstanceId()), [this] { Step(); });
}

void MapDongTaiView::TimeSpend() {
  timeSpend = GameTimeView::timeSpend;
}

void MapDongTaiView::Step() {
  TimeSpend();
  const float t = timeSpend;
  const glm::vec3& amplitude = Entity->weiZhiZong;
  // Amplitude (3, 0, 5) swings along z by 5 and ignores the 3.
  if (amplitude.z != 0.0f) {
    Z_yidong(t);
  } else if (amplitude.x != 0.0f) {
    X_yidong(t);
  } else if (amplitude.y != 0.0f) {
    Y_yidong(t);
  }
  // Chosen apart from the swing, so one platform can do both.
  const glm::vec3& axis = Entity->xuanZuangZong;
  if (axis.z != 0.0f) {
    Z_XuanZuan(t);
  } else if (axis.x != 0.0f) {
    X_XuanZuan(t);
  } else if (axis.y != 0.0f) {
    Y_XuanZuan(t);
  }
}

float MapDongTaiView::Swing(float amplitude, float t) const {
  // Amplitude 4 at speed 2 gives 4 × sin(1) ≈ 3.37 at t = 0.5.
  return amplitude * std::sin(Entity->YunDongSuDuBeiSu * t);
}

float MapDongTaiView::Turn(float t) const {
  return Entity->YunDongSuDuBeiSu * t;
}

void MapDongTaiView::X_yidong(float t) {
  transform().SetPosition(weiZhiYuan + glm::vec3(Swing(Entity->weiZhiZong.x, t), 0.0f, 0.0f));
}

void MapDongTaiView::Y_yidong(float t) {
  transform().SetPosition(weiZhiYuan + glm::vec3(0.0f, Swing(Entity->weiZhiZong.y, t), 0.0f));
}

void MapDongTaiView::Z_yidong(float t) {
  transform().SetPosition(weiZhiYuan + glm::vec3(0.0f, 0.0f, Swing(Entity->weiZhiZong.z, t)));
}

void MapDongTaiView::X_XuanZuan(float t) {
  // Replaces the whole world rotation, so a tilt from the template does not survive the first
  // step.
  transform().SetRotation(engine::QuatFromEuler({Turn(t), 0.0f, 0.0f}));
}

void MapDongTaiView::Y_XuanZuan(float t) {
  transform().SetRotation(engine::QuatFromEuler({0.0f, Turn(t), 0.0f}));
}

void MapDongTaiView::Z_XuanZuan(float t) {
  transform().SetRotation(engine::QuatFromEuler({0.0f, 0.0f, Turn(t)}));
}
