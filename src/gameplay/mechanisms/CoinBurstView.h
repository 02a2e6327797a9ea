#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "framework/BaseActivity.h"
#include "platform/scene/Handle.h"

class CoinBurstEntity;

/// A taken coin's burst: the sparks fly out from the middle, slowing, and shrink to nothing over
/// the entity's duration; then the burst destroys itself. It moves with the frame time, so it
/// looks the same at any frame rate, and it has no colliders, so play never feels it.
class CoinBurstView : public BaseActivity {
 public:
  engine::Handle<CoinBurstEntity> Entity;
  /// The frame loop's id: "CoinBurst" + the instance id of the burst's object.
  std::string Key;

  /// One frame of `seconds`.
  void Advance(float seconds);

  /// Where the burst of a coin taken now begins; nothing when the content has no burst.
  static void At(const engine::GameObject& coin);

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  struct Spark {
    glm::vec3 start;
    glm::vec3 scale;
  };
  std::vector<Spark> sparks_;
  float elapsed_ = 0.0f;
};
