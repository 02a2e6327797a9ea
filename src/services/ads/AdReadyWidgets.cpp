/*
 * Polls the ad facade's two ready flags in each Update and mirrors them into the scene, so no
 * widget subscribes to an ad event. The flags are atomics that the ad client's thread may write,
 * so they are read here without a lock. Ads goes through TuoZhan::Instance(), while the other two
 * classes use a handle registered as a field and do nothing while it is null.
 */
#include "services/ads/AdReadyWidgets.h"

#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ads/TuoZhan.h"

namespace {
std::string TrueFalse(bool value) {
  return value ? "True" : "False";
}

void SetChildText(engine::GameObject& parent, std::string_view child, const std::string& text) {
  if (engine::GameObject* object = parent.FindChild(child))
    if (auto* label = object->GetComponent<engine::Text>()) label->SetText(text);
}
}  // namespace

void Ads::Update() {
  engine::GameObject* target = g.Get();
  if (!target) return;
  // Instance() creates the facade if none exists, so this read works before the ads are set up;
  // the flag is then false and the target is hidden.
  const bool ready = TuoZhan::Instance().rewardBasedVideo_bool;
  if (target->ActiveSelf() != ready) target->SetActive(ready);
}

void AnNiuShiJian::Update() {
  TuoZhan* facade = tuoZhan.Get();
  auto* button = GetComponent<engine::Button>();
  if (!facade || !button) return;
  const bool interstitial = facade->interstitial_bool;
  const bool video = facade->rewardBasedVideo_bool;
  switch (i) {
    case 0:
      button->SetInteractable(interstitial);
      break;
    case 1:
      button->SetInteractable(video);
      break;
    case 2:
      // With no interstitial but a video ready, false || true keeps the button enabled, which
      // matches the fallback in TuoZhan::JiLi.
      button->SetInteractable(interstitial || video);
      break;
    default:
      break;
  }
}

void XianShi::Update() {
  TuoZhan* facade = tuoZhan.Get();
  if (!facade) return;
  SetChildText(GetGameObject(), "Text",
               "interstitial_bool = " + TrueFalse(facade->interstitial_bool));
  SetChildText(GetGameObject(), "Text (1)",
               "rewardBasedVideo_bool = " + TrueFalse(facade->rewardBasedVideo_bool));
}

void RegisterAdReadyWidgets() {
  engine::ComponentRegistry::Register<Ads>("Ads").Field("g", &Ads::g);
  engine::ComponentRegistry::Register<AnNiuShiJian>("AnNiuShiJian")
      .Field("tuoZhan", &AnNiuShiJian::tuoZhan)
      .Field("i", &AnNiuShiJian::i);
  engine::ComponentRegistry::Register<XianShi>("XianShi").Field("tuoZhan", &XianShi::tuoZhan);
}
