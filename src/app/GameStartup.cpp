#include "app/GameStartup.h"

#include "data/ConfigController.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/LanguageManager.h"
#include "framework/startup/StartupSteps.h"
#include "services/ads/TuoZhan.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/audio/AudioClass.h"
#include "services/time/GameTimer.h"

namespace {

/// A step that cannot fail.
StartupSteps::Step Always(void (*call)()) {
  return [call] {
    call();
    return true;
  };
}

}  // namespace

void RegisterGameStartup() {
  // The order is fixed: the audio service reads the tables, the text dictionary needs them too,
  // and the game cannot run without its tables.
  StartupSteps::Add([] { return ConfigController::Instance().Init(); });
  StartupSteps::Add(Always([] { SDK::AudioClass::Instance().Initialization(); }));
  StartupSteps::Add(Always([] { GameTimer::Instance().Init(); }));
  StartupSteps::Add(Always([] { TuoZhan::Instance().ChuShi(); }));
  StartupSteps::Add(Always([] { SDK::AnalyticsReporter::Instance().Initialization("taptap"); }));
  StartupSteps::Add(Always([] { Data<GoodsData>::Instance().Initial(); }));
  StartupSteps::Add(Always([] { LanguageManager::Instance().Init(); }));
  StartupSteps::SetFirstPage("MainUIView");
  StartupSteps::SetSave([] {
    for (const auto& record : DataManager::Instance().datas()) record->Save();
  });
}
