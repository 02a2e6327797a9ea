/*
 * Makes the level mechanisms known by name to two registries: the Entities with their settings
 * fields, and the Views that act on those settings. A View is given by its class name and the name
 * of its base.
 */
#include "gameplay/mechanisms/MechanismsTypes.h"

#include "framework/ViewRegistry.h"
#include "gameplay/mechanisms/ChuanSongEntity.h"
#include "gameplay/mechanisms/ChuanSongView.h"
#include "gameplay/mechanisms/CoinBurstEntity.h"
#include "gameplay/mechanisms/CoinBurstView.h"
#include "gameplay/mechanisms/CoinEntity.h"
#include "gameplay/mechanisms/CoinView.h"
#include "gameplay/mechanisms/KaiGuanEntity.h"
#include "gameplay/mechanisms/KaiGuanView.h"
#include "gameplay/mechanisms/MapDongTaiEntity.h"
#include "gameplay/mechanisms/MapDongTaiView.h"
#include "gameplay/mechanisms/TriggerEntity.h"
#include "gameplay/mechanisms/TriggerView.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterGameplayMechanismsTypes() {
  using engine::ComponentRegistry;
  // Each string stands apart from the member pointer beside it: renaming a member in C++ leaves
  // the string as it was, and the compiler does not compare the two.
  ComponentRegistry::Register<MapDongTaiEntity>("MapDongTaiEntity")
      .Field("weiZhiZong", &MapDongTaiEntity::weiZhiZong)
      .Field("xuanZuangZong", &MapDongTaiEntity::xuanZuangZong)
      .Field("YunDongSuDuBeiSu", &MapDongTaiEntity::YunDongSuDuBeiSu);
  ComponentRegistry::Register<ChuanSongEntity>("ChuanSongEntity")
      .Field("color", &ChuanSongEntity::color)
      .Field("id", &ChuanSongEntity::id);
  // The two looks are object handles, and KaiGuanView skips one that is empty.
  ComponentRegistry::Register<KaiGuanEntity>("KaiGuanEntity")
      .Field("kaiGuanID", &KaiGuanEntity::kaiGuanID)
      .Field("offLook", &KaiGuanEntity::offLook)
      .Field("onLook", &KaiGuanEntity::onLook);
  ComponentRegistry::Register<TriggerEntity>("TriggerEntity")
      .Field("gameObjects", &TriggerEntity::gameObjects)
      .Field("time_interval", &TriggerEntity::time_interval);
  ComponentRegistry::Register<CoinEntity>("CoinEntity").Field("rot", &CoinEntity::rot);
  // These two set the burst's timing and spread; sparks_ and elapsed_ in its View are left out,
  // being state built up at run time.
  ComponentRegistry::Register<CoinBurstEntity>("CoinBurstEntity")
      .Field("duration", &CoinBurstEntity::duration)
      .Field("reach", &CoinBurstEntity::reach);
  // The second string repeats the class that MapDongTaiView derives from.
  ViewRegistry::RegisterView<MapDongTaiView>("MapDongTaiView", "BaseActivity");
  ViewRegistry::RegisterView<ChuanSongView>("ChuanSongView", "BaseActivity");
  ViewRegistry::RegisterView<KaiGuanView>("KaiGuanView", "BaseActivity");
  ViewRegistry::RegisterView<TriggerView>("TriggerView", "BaseActivity");
  ViewRegistry::RegisterView<CoinView>("CoinView", "BaseActivity");
  ViewRegistry::RegisterView<CoinBurstView>("CoinBurstView", "BaseActivity");
}
