/*
 * Enters the ad facade and the advert overlay in the component registry; only the overlay exposes
 * fields, its close button and countdown.
 */
#include "services/ads/AdsTypes.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ads/AdOverlay.h"
#include "services/ads/TuoZhan.h"

void RegisterAdsTypes() {
  engine::ComponentRegistry::Register<TuoZhan>("TuoZhan");
  engine::ComponentRegistry::Register<AdOverlay>("AdOverlay")
      .Field("closeButton", &AdOverlay::closeButton)
      .Field("countdown", &AdOverlay::countdown);
}
