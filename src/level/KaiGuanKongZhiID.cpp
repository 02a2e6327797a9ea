/*
 * Parses and prints a switch group's settings, gathers its children one frame after Awake, and
 * flips their active flags when toggled.
 */
#include "level/KaiGuanKongZhiID.h"

#include "level/ZhiText.h"
#include "platform/scene/GameObject.h"

std::vector<std::string> KaiGuanKongZhiID::GetZhi() const {
  return {"0", std::to_string(shiJian), std::to_string(kaiGuanID)};
}

bool KaiGuanKongZhiID::SetZhi(const std::vector<std::string>& s) {
  if (s.size() < 3) return false;
  // Both numbers are parsed before either field is written, so a bad s[2] cannot pair a new
  // shiJian with the old kaiGuanID.
  std::optional<std::int32_t> event = ZhiText::ParseInt32(s[1]);
  std::optional<std::int32_t> id = ZhiText::ParseInt32(s[2]);
  if (!event || !id) return false;
  shiJian = *event;
  kaiGuanID = *id;
  return true;
}

void KaiGuanKongZhiID::ShiJian_class() {
  if (shiJian != 0) return;
  for (const auto& handle : WuTi)
    if (engine::GameObject* object = handle.Get()) object->SetActive(!object->ActiveSelf());
}

void KaiGuanKongZhiID::Awake() {
  StartRoutine(StartUp());
}

engine::Routine KaiGuanKongZhiID::StartUp() {
  co_await engine::NextFrame();
  engine::GameObject& group = GetGameObject();
  for (int i = 0; i < group.ChildCount(); ++i) WuTi.push_back(engine::HandleOf(group.Child(i)));
  // The children are gathered for every shiJian, but hidden only for 0.
  if (shiJian != 0) co_return;
  for (const auto& handle : WuTi) handle->SetActive(false);
}
