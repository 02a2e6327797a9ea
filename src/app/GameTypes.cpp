/*
 * Gathers the registration of the engine's and the game's classes in one call, which runs one
 * register function per subsystem. The engine's own groups go first, then the framework, data and
 * services, then level, gameplay, widgets and menus. No result is returned or checked.
 */
#include "app/GameTypes.h"

#include "data/DataTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/startup/StartupTypes.h"
#include "framework/ui/PagesTypes.h"
#include "gameplay/ball/BallTypes.h"
#include "gameplay/clock/ClockTypes.h"
#include "gameplay/contact/ContactTypes.h"
#include "gameplay/mechanisms/MechanismsTypes.h"
#include "gameplay/pages/GameplayPagesTypes.h"
#include "level/LevelTypes.h"
#include "menus/MenusTypes.h"
#include "pagekit/PageKitTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiComponents.h"
#include "services/ads/AdReadyWidgets.h"
#include "services/ads/AdsTypes.h"
#include "services/audio/AudioTypes.h"
#include "services/bridges/BridgesTypes.h"
#include "widgets/WidgetsTypes.h"

// A new subsystem needs its header included above and its call added here; a class whose register
// function is left out is not registered by this call.
void RegisterGameTypes() {
  engine::RegisterEngineComponents();
  engine::RegisterUiComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterRenderComponents();
  RegisterFrameworkTypes();
  RegisterPagesTypes();
  RegisterStartupTypes();
  RegisterDataTypes();
  RegisterAudioTypes();
  RegisterAdsTypes();
  RegisterAdReadyWidgets();
  RegisterBridgesTypes();
  RegisterLevelTypes();
  RegisterPageKitTypes();
  RegisterGameplayContactTypes();
  RegisterGameplayClockTypes();
  RegisterGameplayBallTypes();
  RegisterGameplayMechanismsTypes();
  RegisterGameplayPagesTypes();
  RegisterWidgetsTypes();
  RegisterMenusTypes();
}
