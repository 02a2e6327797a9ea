#include "services/ads/AdsTypes.h"

#include "platform/scene/ComponentRegistry.h"
#include "services/ads/AdOverlay.h"
#include "services/ads/TuoZhan.h"

void RegisterAdsTypes() {
  engine::ComponentRegistry::Register<TuoZhan>("TuoZhan");
  engine::ComponentRegistry::Register<AdOverlay>("AdOverlay");
}
