/*
 * Records each handler by event name before handing it to the bus, so that removal can look the
 * same handler up again and take off only that one.
 */
#include "framework/BaseListen.h"

#include "framework/PublishSubscribeSystem.h"
#include "platform/core/Log.h"

void BaseListen::AddReceiptInfoList(const std::string& s, const MyAction<>& action) {
  AddReceipt(s, action);
}

void BaseListen::AddReceipt(const std::string& s, AnyAction action) {
  if (!action) {
    engine::Log::Error("处理方式为空");
    return;
  }
  if (ReceiptInfoDict.contains(s)) {
    engine::Log::Error("消息已经存在" + s);
    return;
  }
  // This copy shares its callable with the one moved to the bus below, and equality compares that
  // callable, which is how RemoveLitener later finds the handler.
  ReceiptInfoDict.emplace(s, action);
  key.push_back(s);
  PublishSubscribeSystem::Instance().AddListeners(s, std::move(action));
}

void BaseListen::RemoveReceiptInfoList(const std::string& eventName) {
  auto it = ReceiptInfoDict.find(eventName);
  if (it == ReceiptInfoDict.end()) {
    engine::Log::Error("正在删除列表事件无事件: " + eventName);
    return;
  }
  PublishSubscribeSystem::Instance().RemoveLitener(eventName, it->second);
  ReceiptInfoDict.erase(it);
}

void BaseListen::RemoveListen() {
  for (const std::string& name : key) RemoveReceiptInfoList(name);
  key.clear();
}
