/*
 * Checks how the shadow cache decides which casters are still and whether its kept map can be used
 * again, with plain values and no window. Update takes the casters of one frame and Still(i) then
 * answers for the i-th of them, compared with the frame before. Cached records the light matrix
 * and the casters a map was made from, and Stale compares a later pair with that record.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/render/ShadowCache.h"

namespace {

using engine::ShadowCache;

// Used for their addresses alone: a Caster names its object and its shape by pointer, so equal
// values do no harm.
const int kBall = 0, kBox = 0, kSphere = 0, kCube = 0;
const glm::mat4 kHere(1.0f);
const glm::mat4 kThere = glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, 0.01f});

// Gathers the answers in the order of the latest Update; count should be the number of casters
// passed to it.
std::vector<bool> StillFlags(const ShadowCache& cache, std::size_t count) {
  std::vector<bool> flags;
  for (std::size_t i = 0; i < count; ++i) flags.push_back(cache.Still(i));
  return flags;
}

TEST(ShadowCacheTest, ACasterIsStillWhenItShowsTheSameTwoFramesRunning) {
  const ShadowCache::Caster box{&kBox, &kCube, kHere};
  struct Case {
    const char* what;
    ShadowCache::Caster next;
    bool still;
  };
  const Case cases[] = {
      {"unchanged", box, true},
      {"moved a centimetre", {&kBox, &kCube, kThere}, false},
      {"drawing another shape", {&kBox, &kSphere, kHere}, false},
      {"another caster in the same place", {&kBall, &kCube, kHere}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh cache for each case, so that the box is a newcomer again in the first frame.
    ShadowCache cache;
    cache.Update({box});
    EXPECT_FALSE(cache.Still(0)) << "a caster that has just come moves";
    cache.Update({c.next});
    EXPECT_EQ(cache.Still(0), c.still);
  }
}

TEST(ShadowCacheTest, CastersAreMatchedWhateverTheirOrder) {
  ShadowCache cache;
  const ShadowCache::Caster box{&kBox, &kCube, kHere}, ball{&kBall, &kSphere, kHere};
  cache.Update({box, ball});
  cache.Update({{&kBall, &kSphere, kThere}, box});
  // The ball now comes first and has moved; the box went from index 0 to index 1 and still counts
  // as still.
  EXPECT_EQ(StillFlags(cache, 2), (std::vector<bool>{false, true}));
  // Gone for a frame, the box comes back as a newcomer.
  cache.Update({ball});
  cache.Update({ball, box});
  EXPECT_EQ(StillFlags(cache, 2), (std::vector<bool>{true, false}));
}

TEST(ShadowCacheTest, TheCachedMapIsStaleWhenItsCastersOrTheLightsBoxChange) {
  const ShadowCache::Caster box{&kBox, &kCube, kHere}, ball{&kBall, &kSphere, kHere};
  const glm::mat4 light = glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, 0.0f, 100.0f);
  // The box is 20 units wide, so moving it by 4 shifts the map by a fifth of its width.
  const glm::mat4 lightMoved = glm::translate(light, {4.0f, 0.0f, 0.0f});
  ShadowCache cache;
  EXPECT_TRUE(cache.Stale(light, {})) << "nothing is cached at first";
  cache.Cached(light, {box, ball});
  struct Case {
    const char* what;
    glm::mat4 light;
    std::vector<ShadowCache::Caster> still;
    bool stale;
  };
  const Case cases[] = {
      {"the same", light, {box, ball}, false},
      {"the box moved", lightMoved, {box, ball}, true},
      {"a caster went", light, {box}, true},
      {"a caster came", light, {box, ball, {&kBall, &kCube, kHere}}, true},
      {"a caster moved", light, {box, {&kBall, &kSphere, kThere}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(cache.Stale(c.light, c.still), c.stale);
  }
}

}  // namespace
