#pragma once

#include <string>

#include "framework/BaseActivity.h"
#include "platform/scene/Handle.h"

class CoinEntity;

/// A spinning coin. The ball collects it (LeadView); a collected coin is only hidden and keeps its
/// spin.
class CoinView : public BaseActivity {
 public:
  engine::Handle<CoinEntity> Entity;
  /// The spin's late-list id: "Coin" + the instance id of the coin's object.
  std::string Key;

  /// One late update: turns the coin by `rot` about its own axes. The turn is per frame, not per
  /// second, so the coin spins faster at higher frame rates.
  void Spin();

 protected:
  void OnCreated() override;
  void OnStarted() override;
};
