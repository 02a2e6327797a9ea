#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/MyAction.h"

class BaseActivity;

/// Base of every XxxListen: a View's own message list on the event bus, so that deactivating or
/// destroying the View removes exactly its subscriptions.
class BaseListen {
 public:
  virtual ~BaseListen() = default;

  /// The View this Listen belongs to (set by the composition; the View owns the Listen).
  BaseActivity* view = nullptr;
  /// This Listen's handler per event name.
  std::map<std::string, AnyAction, std::less<>> ReceiptInfoDict;
  /// The event names subscribed, in subscription order.
  std::vector<std::string> key;

  /// Called once when the triad is composed: keep `view` as the typed View.
  virtual void GetView() = 0;
  /// Subscribes the handlers with AddReceiptInfoList; runs on every creation and activation.
  virtual void AddListen() = 0;

  /// Subscribes `action` to `s` unless it is empty or `s` is already on this list.
  void AddReceiptInfoList(const std::string& s, const MyAction<>& action);
  template <class T>
  void AddReceiptInfoList(const std::string& s, const MyAction<T>& action) {
    AddReceipt(s, action);
  }
  /// Takes this Listen's handler for `eventName` off the bus.
  void RemoveReceiptInfoList(const std::string& eventName);
  /// Takes every name of `key` off the bus, then empties `key`.
  void RemoveListen();

 private:
  void AddReceipt(const std::string& s, AnyAction action);
};
