/*
 * Registers the data layer's component with the engine and gives test fixtures one call that
 * clears the layer's static state.
 */
#include "data/DataTypes.h"

#include "data/CheckpointData.h"
#include "data/ConfigController.h"
#include "data/DataManager.h"
#include "data/DeviceLanguage.h"
#include "data/GoodsData.h"
#include "data/Language.h"
#include "data/LanguageManager.h"
#include "data/Options.h"
#include "data/SetUpData.h"
#include "data/SignInData.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterDataTypes() {
  engine::ComponentRegistry::Register<Language>("Language");
}

void ResetDataStateForTests() {
  // The records are reset before the manager, because the Reset of a live record erases its entry
  // from the list that DataManager owns.
  Data<CheckpointData>::ResetForTests();
  Data<GoodsData>::ResetForTests();
  Data<SetUpData>::ResetForTests();
  Data<SignInData>::ResetForTests();
  Data<Options>::ResetForTests();
  DataManager::ResetForTests();
  ConfigController::ResetForTests();
  LanguageManager::ResetForTests();
  DeviceLanguage::ResetForTests();
}
