#include "gameplay/ball/YiDongView.h"

#include "data/SetUpData.h"
#include "gameplay/ball/UIJoystick.h"
#include "gameplay/ball/YiDongEntity.h"
#include "gameplay/clock/GameTimeView.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/ReferenceFrame.h"

namespace {

engine::Input& Device() {
  return engine::Runtime::Get().Service<engine::Input>();
}

}  // namespace

void YiDongView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<YiDongEntity>());
}

void YiDongView::OnStarted() {
  if (!Entity) return;
  engine::Input& device = Device();
  Entity->gyroBool = device.HasGyroscope();
  if (Entity->gyroBool) {
    Entity->m_Gyro = &device;
    device.SetGyroscopeEnabled(true);
    GravityInduction();
  }
  Entity->ballBody = engine::HandleOf(G->GetComponent<engine::Rigidbody>());
  Record();
  Add_Late("Qiu", [this] { _YiDong(); });
}

void YiDongView::_YiDong() {
  engine::Rigidbody* body = Entity->ballBody.Get();
  if (!body) return;
  if (!GameTimeView::kaiShiYouXi) {
    if (!body->IsKinematic()) body->SetKinematic(true);
    return;
  }
  if (body->IsKinematic()) body->SetKinematic(false);
  Entity->WeiYiXiangLiang = Push();
  if (GameTimeView::timeSpend >= float(time_Fuhuo)) {
    time_Fuhuo += 2;
    Record();
  }
  // The force acts on the next physics step, which adds up every push since the last one: scaled
  // by the frame's share of a 1/60 s frame, a second of play pushes the same at any frame rate
  // (and at 60 frames a second exactly as it always did, so recorded runs still replay).
  const float frames = engine::ReferenceFrames(engine::Runtime::Get().GetClock());
  body->AddForce(Entity->WeiYiXiangLiang * Entity->beishu * frames, engine::ForceMode::Force);
}

glm::vec3 YiDongView::Push() const {
  if (SetUpData::Instance().YaoGan) {
    Entity->horizontal1 = UIJoystick::position.x;
    Entity->vertical1 = UIJoystick::position.y;
    return {Entity->horizontal1, 0.0f, Entity->vertical1};
  }
  // The phone's x tilt pushes along world x and its y tilt along world z, twice the difference
  // from the neutral attitude.
  glm::vec3 g = Device().Acceleration();
  Entity->horizontal1 = g.x;
  Entity->vertical1 = g.y;
  return {(Entity->horizontal1 - Entity->horizontal) * 2.0f, 0.0f,
          (Entity->vertical1 - Entity->vertical) * 2.0f};
}

void YiDongView::GravityInduction() {
  if (!Entity) return;
  glm::vec3 g = Device().Acceleration();
  Entity->horizontal = g.x;
  Entity->vertical = g.y;
}

void YiDongView::Resurrection() {
  if (!Entity || timePerson.empty()) return;
  const std::size_t n = timePerson.size();
  const TimePerson back = n < 3 ? timePerson.front() : timePerson[n - 3];
  G->GetTransform().SetPosition(back.zuoBiao);
  GameTimeView::timeSpend = back.time_FuhuoShiJian;
  if (n >= 3) {
    // The two newer entries go, so the entry returned to is the newest and a second death soon
    // after goes further back.
    timePerson.erase(timePerson.begin() + std::ptrdiff_t(n - 2));
    timePerson.pop_back();
  }
  if (engine::Rigidbody* body = Entity->ballBody.Get()) body->SetKinematic(false);
  GameTimeView::kaiShiYouXi = false;
}

void YiDongView::Record() {
  timePerson.emplace_back(G->GetTransform().Position(), GameTimeView::timeSpend);
}
