/*
 * Checks the 3D display scene under the menu's UI root: a turning ball, and roadside pieces that
 * are launched by a timer, ride from one point to another and are then reused. The cases mostly
 * let game time pass and compare angles, positions and the number of active pieces with values
 * worked out from the speeds and intervals. Hiding the menu root must stop all of this, and
 * showing it again must start it from the beginning. The ball's look comes from the goods record
 * and is applied by QiuReset.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "data/BallMaterial.h"
#include "data/GoodsData.h"
#include "framework/startup/GameController.h"
#include "menus/UIChangJngEntity.h"
#include "menus/UIChangJngView.h"
#include "platform/render/Material.h"
#include "platform/scene/Transform.h"
#include "tests/menus/MenusTest.h"

namespace {

class UIChangJngViewTest : public menustest::MenusTest {
 protected:
  // Asks for the display scene; without it Scene3D finds no view and aborts.
  UIChangJngViewTest() : MenusTest(true) {}

  static engine::GameObject& MenuRoot() { return *GameController::roots[0]; }
  static UIChangJngView& Scene3D() {
    engine::GameObject& root = MenuRoot();
    for (int i = 0; i < root.ChildCount(); ++i)
      if (auto view = BaseActivity::GetClassObject<UIChangJngView>(&root.Child(i))) return *view;
    // The function returns a reference and has nothing to refer to here, so after recording the
    // failure it ends the whole test program.
    ADD_FAILURE() << "no display scene under the menu's UI root";
    std::abort();
  }
  static int ActivePieces() {
    int active = 0;
    // Pieces at rest stay in the list but are inactive, so this can be less than the list's size.
    for (const auto& piece : Scene3D().LuBiangDongTai)
      if (piece->_transform->GetGameObject().ActiveSelf()) ++active;
    return active;
  }
  // Pieces ride from point 1 to point 2; the positions are local, like those of the pieces they
  // are compared with.
  static glm::vec3 Point(std::size_t i) {
    return Scene3D().Entity->DongTaiJing.at(i)->LocalPosition();
  }
  static engine::Transform& Cube(const LBDT& piece) {
    return piece._transform->GetGameObject().Child(0).GetTransform();
  }
  /// Leaves the menu for a level and comes back, as a level's start and end do.
  static void SetMenuActive(bool active) { BaseActivity::_SetActive(active, &MenuRoot()); }
};

TEST_F(UIChangJngViewTest, TheBallTurnsAtItsSpeedLeaningBack) {
  const float speed = Scene3D().Entity->YunDongSuDuBeiSu;
  ASSERT_GT(speed, 0.0f);
  // Measured from the angle now: the fixture's first frame turned it already. Within the first
  // 2 s, before the next launch changes the scheduler's loops, the ball turns every frame.
  float angle = Scene3D().JiaoDu;
  // The counts add up to 90 frames, or 1.5 s at 60 frames a second, which stays within the first 2
  // s.
  for (int frames : {20, 30, 40}) {
    SCOPED_TRACE(frames);
    Frames(frames);
    angle += float(frames) / 60.0f * speed;
    EXPECT_NEAR(Scene3D().JiaoDu, angle, 0.01f);
    const glm::quat expected = engine::QuatFromEuler(glm::vec3(angle, 30.0f, 0.0f));
    // A quaternion and its negative are the same rotation, hence the absolute value. A product
    // above 0.9999 means less than about 1.6 degrees apart.
    EXPECT_GT(std::abs(glm::dot(Scene3D().Entity->Qiu_transform->Rotation(), expected)), 0.9999f);
  }
}

TEST_F(UIChangJngViewTest, APieceLeavesEveryTwoSecondsAndStopsAtTheEnd) {
  // One on activation, then one each 2 s; each rides 10 s at an even speed.
  EXPECT_EQ(ActivePieces(), 1);
  Seconds(1.0f);
  // The list holds pointers, so this reference stays good when the list grows.
  const LBDT& first = *Scene3D().LuBiangDongTai.at(0);
  const glm::vec3 tenth = Point(1) + (Point(2) - Point(1)) * 0.1f;
  EXPECT_LT(glm::distance(first._transform->LocalPosition(), tenth), 0.1f);
  Seconds(3.5f);
  // At 4.5 s there have been launches at 0, 2 and 4 s, and none has arrived yet.
  EXPECT_EQ(ActivePieces(), 3);
  Seconds(5.4f);  // 9.9 s: the first is about to arrive
  const glm::vec3 nearEnd = Point(1) + (Point(2) - Point(1)) * 0.99f;
  EXPECT_LT(glm::distance(first._transform->LocalPosition(), nearEnd), 0.1f);
  // Pieces that arrived rest until a launch takes them again, so the list stops growing.
  Seconds(20.0f);
  EXPECT_GE(ActivePieces(), 5);
  // A ride of 10 s with a launch every 2 s keeps five pieces moving, or six when a launch comes
  // just before an arrival. Without reuse the launches from 0 to 28 s would have made 15.
  EXPECT_LE(Scene3D().LuBiangDongTai.size(), 6u);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(UIChangJngViewTest, ThePiecesCubeBobsOneUpAndBack) {
  const LBDT& first = *Scene3D().LuBiangDongTai.at(0);
  EXPECT_NEAR(Cube(first).LocalPosition().y, 0.0f, 0.02f);
  Seconds(2.0f);
  // The top is measured from the piece's own local height, one unit above it, and is reached after
  // 2 s; the way back takes another 2 s.
  EXPECT_NEAR(Cube(first).LocalPosition().y, first._transform->LocalPosition().y + 1.0f, 0.02f);
  Seconds(2.0f);
  EXPECT_NEAR(Cube(first).LocalPosition().y, 0.0f, 0.02f);
}

TEST_F(UIChangJngViewTest, LeavingTheMenuStopsTheSceneAndComingBackStartsAfresh) {
  Seconds(3.0f);
  const std::size_t pieces = Scene3D().LuBiangDongTai.size();
  SetMenuActive(false);
  EXPECT_EQ(Scene3D().timer, engine::TimerId(0));
  EXPECT_EQ(Scene3D().Qiu_double, 0.0f);
  EXPECT_EQ(ActivePieces(), 0);
  const glm::quat still = Scene3D().Entity->Qiu_transform->Rotation();
  // Long enough for at least two launches if the timer were still running.
  Seconds(5.0f);
  EXPECT_EQ(Scene3D().Entity->Qiu_transform->Rotation(), still) << "no turning in a level";
  EXPECT_EQ(Scene3D().LuBiangDongTai.size(), pieces) << "no launches in a level";

  SetMenuActive(true);
  // The tolerance is two frames' worth of turning at 60 frames a second, as the ball may already
  // have moved on activation.
  EXPECT_NEAR(Scene3D().JiaoDu, 0.0f, Scene3D().Entity->YunDongSuDuBeiSu / 30.0f)
      << "the angle restarts from 0";
  EXPECT_EQ(ActivePieces(), 1) << "a resting piece is launched again";
  // Two pieces were launched in the first 3 s and both now rest, so the new launch takes one of
  // them and adds none.
  EXPECT_EQ(Scene3D().LuBiangDongTai.size(), pieces);
}

TEST_F(UIChangJngViewTest, TheBallWearsTheSelectedStyleAndAnUnknownOneIsLogged) {
  GoodsData& goods = GoodsData::Instance();
  // The numbers after the id are gloss and then metallic, as the checks below show.
  goods.colorSettings->emplace_back(7, 0.9f, 0.6f, glm::vec4(0.2f, 0.4f, 0.8f, 1.0f), 0);
  goods.skinChanging = 7;
  Scene3D().QiuReset();
  const engine::Material& ball = *BallMaterial::Load();
  EXPECT_EQ(ball.color, glm::vec4(0.2f, 0.4f, 0.8f, 1.0f));
  EXPECT_FLOAT_EQ(ball.GetFloat("_Glossiness"), 0.9f);
  EXPECT_FLOAT_EQ(ball.GetFloat("_Metallic"), 0.6f);
  EXPECT_EQ(ball.mainTexture, nullptr) << "picture 0 is the no-texture row";

  // No style has id 12, so QiuReset only logs it, and the material keeps what style 7 gave it.
  goods.skinChanging = 12;
  Scene3D().QiuReset();
  EXPECT_EQ(log_.Count(engine::LogLevel::Info, "颜色不存在12 2"), 1);
  EXPECT_EQ(ball.color, glm::vec4(0.2f, 0.4f, 0.8f, 1.0f)) << "the ball keeps its look";
}

}  // namespace
