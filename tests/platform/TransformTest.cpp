#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "platform/scene/Transform.h"

namespace {

TEST(EulerAngles, QuarterTurnsReadBackExactly) {
  for (float x : {0.0f, 90.0f, 270.0f}) {
    for (float y : {0.0f, 90.0f, 180.0f, 270.0f}) {
      for (float z : {0.0f, 90.0f, 180.0f, 270.0f}) {
        SCOPED_TRACE(testing::Message() << x << " " << y << " " << z);
        glm::vec3 back = engine::EulerFromQuat(engine::QuatFromEuler({x, y, z}));
        // Round-tripping may pick the other Euler triple for the same rotation; the rotation
        // itself, and each angle's exactness, is what matters.
        glm::quat a = engine::QuatFromEuler({x, y, z});
        glm::quat b = engine::QuatFromEuler(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-6f);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(std::fmod(back[i], 90.0f), 0.0f) << back[i];
      }
    }
  }
}

TEST(EulerAngles, YawTableReadsBackAsWritten) {
  // Speed pads compare their yaw for equality: these must come back to the digit.
  for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    SCOPED_TRACE(yaw);
    EXPECT_EQ(engine::EulerFromQuat(engine::QuatFromEuler({0, yaw, 0})).y, yaw);
  }
  for (float yaw : {45.0f, 89.99f, 300.5f}) {
    SCOPED_TRACE(yaw);
    EXPECT_NEAR(engine::EulerFromQuat(engine::QuatFromEuler({0, yaw, 0})).y, yaw, 1e-3f);
    EXPECT_NE(engine::EulerFromQuat(engine::QuatFromEuler({0, yaw, 0})).y, 90.0f);
  }
}

TEST(EulerAngles, ComposedZThenXThenY) {
  // Z turns +x into +y; X then turns +y into +z; Y then turns +z into +x.
  glm::vec3 v = engine::QuatFromEuler({90, 90, 90}) * glm::vec3(1, 0, 0);
  EXPECT_NEAR(v.x, 1, 1e-6);
  EXPECT_NEAR(v.y, 0, 1e-6);
  EXPECT_NEAR(v.z, 0, 1e-6);
}

TEST(EulerAngles, NegativeAnglesComeBackInRange) {
  glm::vec3 back = engine::EulerFromQuat(engine::QuatFromEuler({-30, -45, -10}));
  EXPECT_NEAR(back.x, 330, 1e-3);
  EXPECT_NEAR(back.y, 315, 1e-3);
  EXPECT_NEAR(back.z, 350, 1e-3);
}

}  // namespace
