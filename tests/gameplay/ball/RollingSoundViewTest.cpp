/*
 * Checks the volume of the rolling sound against the ball's speed, its last contact and the play
 * flag. Target gives the volume wanted at the moment, and Follow brings the audio source towards
 * it over time. Both are called directly, without a frame of the runtime, so physics can't change
 * the velocity a case has set.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/BaseActivity.h"
#include "gameplay/ball/LeadView.h"
#include "gameplay/ball/RollingSoundView.h"
#include "gameplay/clock/GameTimeView.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "tests/gameplay/ball/BallTestScene.h"

namespace {

/// A ball with its rolling sound, loudest at 10 m/s with a volume of 0.8.
class RollingSoundViewTest : public balltest::BallTest {
 protected:
  RollingSoundViewTest() {
    // The template below names AudioSource, a type the base fixture doesn't register.
    engine::RegisterAudioComponents();
    rolling_ = &Spawn(
        {{"name", "Sphere"},
         {"components",
          {{{"type", "Rigidbody"}, {"useGravity", false}},
           {{"type", "SphereCollider"}},
           {{"type", "LeadEntity"}},
           {{"type", "AudioSource"}, {"loop", true}, {"volume", 0}},
           {{"type", "RollingSoundEntity"}, {"source", "#"}, {"topSpeed", 10}, {"volume", 0.8}}}}});
  }
  RollingSoundView& View() { return *BaseActivity::GetClassObject<RollingSoundView>(rolling_); }
  LeadView& Lead() { return *BaseActivity::GetClassObject<LeadView>(rolling_); }
  engine::AudioSource& Source() { return *rolling_->GetComponent<engine::AudioSource>(); }

  engine::GameObject* rolling_ = nullptr;
};

TEST_F(RollingSoundViewTest, LoudAsTheBallIsFastOnTheGroundAndSilentInTheAirOrPaused) {
  struct Case {
    const char* name;
    bool playing;
    glm::vec3 velocity;
    double secondsSinceTouch;
    float volume;
  };
  // Speed (3, 0, 4) is 5 m/s, half of 10, and half of 0.8 gives 0.4. At 20 m/s the share stops at
  // 1, giving 0.8. In the falling case the y part is dropped, which leaves 5 m/s and 0.4 again.
  const Case cases[] = {
      {"rolling at half the top speed", true, {3.0f, 0.0f, 4.0f}, 0.0, 0.4f},
      {"beyond the top speed", true, {0.0f, 0.0f, 20.0f}, 0.0, 0.8f},
      {"falling fast counts only the ground speed", true, {0.0f, -20.0f, 5.0f}, 0.0, 0.4f},
      {"in the air", true, {0.0f, 0.0f, 5.0f}, 0.5, 0.0f},
      {"paused", false, {0.0f, 0.0f, 5.0f}, 0.0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameTimeView::kaiShiYouXi = c.playing;
    rolling_->GetComponent<engine::Rigidbody>()->SetVelocity(c.velocity);
    // A touch of this very moment counts as on the ground, one half a second old as in the air.
    Lead().lastTouch = LeadView::Now() - c.secondsSinceTouch;
    EXPECT_NEAR(View().Target(), c.volume, 1e-4f);
    // A second of frames brings the player to it.
    for (int i = 0; i < 60; ++i) View().Follow(1.0f / 60.0f);
    // Each case starts from the volume the last one left, so Follow is tried both upwards and
    // downwards.
    EXPECT_NEAR(Source().Volume(), c.volume, 1e-3f);
  }
}

}  // namespace
