#include "level/LevelTypes.h"

#include "level/ChuanSongClass.h"
#include "level/KaiGuanKongZhiID.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterLevelTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<KaiGuanKongZhiID>("KaiGuanKongZhiID")
      .Field("shiJian", &KaiGuanKongZhiID::shiJian)
      .Field("kaiGuanID", &KaiGuanKongZhiID::kaiGuanID);
  ComponentRegistry::Register<ChuanSongClass>("ChuanSongClass")
      .Field("color", &ChuanSongClass::color)
      .Field("id", &ChuanSongClass::id);
}
