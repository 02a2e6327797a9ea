/*
 * Runs the menu's background as two independent motions that start on enabling and stop on
 * disabling. A looping timer launches scenery pieces, each carried by one tween and bobbed by
 * another, while a late-phase callback turns the ball. A piece's own active flag doubles as its
 * pool state: inactive means free for the next launch.
 */
#include "menus/UIChangJngView.h"

#include <string>

#include "data/BallMaterial.h"
#include "framework/tween/Dynamic_Transform.h"
#include "menus/UIChangJngEntity.h"
#include "platform/render/Material.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "services/ads/TuoZhan.h"

namespace {

constexpr std::size_t kTemplatePiece = 0;
constexpr std::size_t kStartPoint = 1;
constexpr std::size_t kEndPoint = 2;
constexpr float kLaunchSeconds = 2.0f;
// At one launch every 2 s and 10 s on the way, about five pieces are travelling at once, which
// bounds how many copies the pool needs.
constexpr float kJourneySeconds = 10.0f;
constexpr float kBobSeconds = 2.0f;
constexpr int kBobLoops = 100;
/// The display ball leans this far back while it turns.
constexpr float kTiltDegrees = 30.0f;

}  // namespace

// Leaves the piece inactive, which is what lets DongTai pick it again. Calling it twice does no
// harm, as both tweens are dropped the first time.
void LBDT::Stop() {
  if (_journey) _journey->OnKill();
  if (_tweener) _tweener->OnKill();
  _journey.reset();
  _tweener.reset();
  if (_transform) _transform->GetGameObject().SetActive(false);
}

void UIChangJngView::OnCreated() {
  Entity = engine::HandleOf(G->GetComponent<UIChangJngEntity>());
  // The launch timer's callback holds a bare `this`, so the timer must not outlive the view.
  AtEnd([this] { StopScenery(); });
  LuBiangDongTai.clear();
  Qiu_double = 0.0f;
  QiuReset();
}

// Changes the ball's material, not the ball object; nothing happens when the material cannot be
// loaded.
void UIChangJngView::QiuReset() {
  if (std::shared_ptr<engine::Material> material = BallMaterial::Load())
    BallMaterial::ApplySelected(*material);
}

void UIChangJngView::OnEnabled() {
  // The first piece leaves at once, since the timer fires only after its first 2 s.
  DongTai();
  timer = engine::Runtime::Get().GetTimers().Start(kLaunchSeconds, [this] { DongTai(); },
                                                   {.loop = true});
  QiuUP();
  Add_Late(LateId(), [this] { QiuUP(); });
  TuoZhan::Instance().JiLi();
}

void UIChangJngView::OnDisabled() {
  StopScenery();
  // The next activation turns the ball from angle 0 again.
  Qiu_double = 0.0f;
  Stop_Late(LateId());
}

void UIChangJngView::StopScenery() {
  if (timer != 0) engine::Runtime::Get().GetTimers().Cancel(timer);
  timer = 0;
  for (const auto& piece : LuBiangDongTai) piece->Stop();
}

// The instance id keeps two views' callbacks apart; adding and stopping must use the same string.
std::string UIChangJngView::LateId() const {
  return "QiuUP" + std::to_string(G->InstanceId());
}

void UIChangJngView::QiuUP() {
  Qiu_double += engine::Runtime::Get().GetClock().DeltaTime();
  // The angle is computed from the total time, not added up: 1.5 s at 30 degrees per second gives
  // 45. A speed changed midway therefore makes the ball jump.
  JiaoDu = Qiu_double * (Entity ? Entity->YunDongSuDuBeiSu : 0.0f);
  if (Entity && Entity->Qiu_transform)
    Entity->Qiu_transform->SetEulerAngles(glm::vec3(JiaoDu, kTiltDegrees, 0.0f));
}

void UIChangJngView::DongTai() {
  // Without all three references, launches are skipped.
  if (!Entity || Entity->DongTaiJing.size() <= kEndPoint) return;
  engine::Transform* source = Entity->DongTaiJing[kTemplatePiece].Get();
  engine::Transform* start = Entity->DongTaiJing[kStartPoint].Get();
  engine::Transform* end = Entity->DongTaiJing[kEndPoint].Get();
  if (!source || !start || !end) return;

  std::shared_ptr<LBDT> piece;
  // Takes the first piece that has arrived or was stopped; one whose object is gone is passed
  // over.
  for (const auto& candidate : LuBiangDongTai)
    if (candidate->_transform && !candidate->_transform->GetGameObject().ActiveSelf()) {
      piece = candidate;
      break;
    }
  if (!piece) {
    auto pieceTemplate = engine::Runtime::Get().GetResources().LoadTemplate(kPieceTemplate);
    if (!pieceTemplate) return;
    // The placed piece only lends its parent here; the copy itself comes from the loaded template.
    engine::GameObject& copy = engine::Runtime::Get().GetScene().Instantiate(
        *pieceTemplate, source->GetGameObject().Parent());
    piece = std::make_shared<LBDT>();
    piece->_transform = engine::HandleOf(copy.GetTransform());
    LuBiangDongTai.push_back(piece);
  }
  engine::Transform& moving = *piece->_transform;
  moving.SetLocalPosition(start->LocalPosition());
  moving.GetGameObject().SetActive(true);
  piece->_journey = Dy::Dynamic_Transform::SetEase(
      Dy::Dynamic_Transform::DyLocalMove(moving, end->LocalPosition(), kJourneySeconds),
      Dy::Ease::Linear);
  // Deactivating on arrival returns the piece to the pool. The callback holds the handle rather
  // than the piece, which owns this tween and would otherwise keep itself alive.
  piece->_journey->OnComplete([handle = piece->_transform] {
    if (handle) handle->GetGameObject().SetActive(false);
  });

  // The bob is set for 100 loops of 2 s, far longer than the 10 s journey, so a reused piece can
  // still carry its old one, which would compete with the new.
  if (piece->_tweener) piece->_tweener->OnKill();
  if (engine::GameObject* cube = moving.GetGameObject().FindChild("Cube")) {
    cube->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    piece->_tweener = Dy::Dynamic_Transform::SetLoops(
        Dy::Dynamic_Transform::DyLocalMoveY(cube->GetTransform(), moving.LocalPosition().y + 1.0f,
                                            kBobSeconds),
        kBobLoops, Dy::LoopType::Yoyo);
  }
}
