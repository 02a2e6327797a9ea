#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

/// The daily sign-in page's editor-set references.
class SignInEntity : public engine::Behaviour {
 public:
  /// Per day slot, the text showing the slot's reward.
  std::vector<engine::Handle<engine::Text>> texts;
  /// 钱: the coin reward of day slot 0..6.
  std::vector<std::int32_t> qians;
  /// [0] close, [1] sign in, [2] sign in with a video for double.
  std::vector<engine::Handle<engine::Button>> buttons;
  /// The day slots, one object each: its image is the slot's background, its child "Image1" is
  /// shown on claimed days and its child "XianShi" on the others.
  std::vector<engine::Handle<engine::GameObject>> gameObjects;
  /// Per day slot, the text naming its day ("Day 3").
  std::vector<engine::Handle<engine::Text>> days;
  /// Says why no sign-in is possible (no network time yet, or signed in today); empty otherwise.
  engine::Handle<engine::Text> statusLine;
};
