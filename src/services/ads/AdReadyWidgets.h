#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

class TuoZhan;

/// Shows `g` exactly while a rewarded video is ready (typically a button offering a video).
class Ads : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> g;
  void Update() override;
};

/// Makes the button on its own object interactable by the ready flags (按钮事件): mode `i` 0 an
/// interstitial, 1 a rewarded video, 2 either; any other mode leaves it alone.
class AnNiuShiJian : public engine::Behaviour {
 public:
  engine::Handle<TuoZhan> tuoZhan;
  std::int32_t i = 0;
  void Update() override;
};

/// The diagnostic panel of the two ready flags (显示), in its children "Text" and "Text (1)".
class XianShi : public engine::Behaviour {
 public:
  engine::Handle<TuoZhan> tuoZhan;
  void Update() override;
};

/// Registers Ads, AnNiuShiJian and XianShi with their fields.
void RegisterAdReadyWidgets();
