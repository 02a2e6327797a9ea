/*
 * Forwards the shop's three events to its view, with the id passed on for the two list events.
 * GetView has to fill View before an event arrives, because each handler calls through it.
 */
#include "menus/ShoppingListen.h"

#include <cstdint>

#include "data/PlayerPrefsSaveKey.h"
#include "menus/ShoppingView.h"

void ShoppingListen::GetView() {
  View = static_cast<ShoppingView*>(view);
}

void ShoppingListen::AddListen() {
  AddReceiptInfoList(PlayerPrefsSaveKey::ColorChanging, MyAction<>([this] { View->QiuXiuGai(); }));
  AddReceiptInfoList(PlayerPrefsSaveKey::SkinChanging,
                     MyAction<std::int32_t>([this](std::int32_t i) { View->SkinChanging(i); }));
  AddReceiptInfoList(PlayerPrefsSaveKey::MapChanging,
                     MyAction<std::int32_t>([this](std::int32_t i) { View->MapChanging(i); }));
}
