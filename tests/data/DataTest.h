#pragma once

#include <string>

#include "data/CheckpointData.h"
#include "data/ConfigController.h"
#include "data/DataManager.h"
#include "data/DataTypes.h"
#include "data/DeviceLanguage.h"
#include "data/GoodsData.h"
#include "data/LanguageManager.h"
#include "data/SetUpData.h"
#include "data/SignInData.h"
#include "framework/startup/GameController.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/TestRuntime.h"

namespace datatest {

/// A fresh runtime and none of the data layer's process-wide state left from an earlier case.
class DataTest : public testsupport::RuntimeTest {
 protected:
  DataTest() { ResetAll(); }
  ~DataTest() override { ResetAll(); }

  engine::PlayerPrefs& Prefs() { return Runtime().Service<engine::PlayerPrefs>(); }

 private:
  static void ResetAll() {
    ResetDataStateForTests();
    GameController::CheckpointZong = 0;
  }
};

}  // namespace datatest
