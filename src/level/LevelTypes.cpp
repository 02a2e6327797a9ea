/*
 * Enters the level components in the component registry under string names, with some of their
 * members exposed as named fields, and enters one View in the view registry under "BaseActivity".
 * The strings are independent of the C++ identifiers, so renaming a class or member here leaves
 * its registered name as it was.
 */
#include "level/LevelTypes.h"

#include "framework/ViewRegistry.h"
#include "level/BianLi.h"
#include "level/CheckpointEntity.h"
#include "level/CheckpointView.h"
#include "level/ChuanSongClass.h"
#include "level/FanBianLi.h"
#include "level/KaiGuanKongZhiID.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterLevelTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<CheckpointEntity>("CheckpointEntity");
  ComponentRegistry::Register<KaiGuanKongZhiID>("KaiGuanKongZhiID")
      .Field("shiJian", &KaiGuanKongZhiID::shiJian)
      .Field("kaiGuanID", &KaiGuanKongZhiID::kaiGuanID);
  ComponentRegistry::Register<ChuanSongClass>("ChuanSongClass")
      .Field("color", &ChuanSongClass::color)
      .Field("id", &ChuanSongClass::id);
  ComponentRegistry::Register<BianLi>("BianLi").Field("GuangKa", &BianLi::GuangKa);
  ComponentRegistry::Register<FanBianLi>("FanBianLi").Field("s", &FanBianLi::s);
  ViewRegistry::RegisterView<CheckpointView>("CheckpointView", "BaseActivity");
}
