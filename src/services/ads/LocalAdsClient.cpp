/*
 * Plays adverts out inside the game: a timer stands in for the load, an AdOverlay for the advert
 * and an event thread for the network's callbacks. LoadAd posts to the main loop, where the timer
 * leads to FinishLoading; Show opens the overlay, and its end, FinishShowing or CloseShowing leads
 * to End. Each event is run on the shared thread while the sender waits, so a caller must not hold
 * a lock that the handlers take.
 */
#include "services/ads/LocalAdsClient.h"

#include <atomic>
#include <cstdlib>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "services/ads/AdEventThread.h"
#include "services/ads/AdOverlay.h"

// Owned jointly by the client and its ads, so an ad that outlives the client can still reach the
// options and the thread object.
struct LocalAdsClient::Shared {
  explicit Shared(Options options) : options(options) {}
  Options options;
  AdEventThread thread;
  std::weak_ptr<LocalAd> showing;  // Main loop only.
};

/// One local advert. Loads and shows are asked for on any thread; the timer and the overlay
/// live on the main loop, and every event is delivered on the client's thread.
class LocalAd : public AdUnit, public std::enable_shared_from_this<LocalAd> {
 public:
  LocalAd(AdKind kind, std::shared_ptr<LocalAdsClient::Shared> shared)
      : kind_(kind), shared_(std::move(shared)) {}

  void LoadAd(const AdRequest&, const std::string&) override {
    // Only a weak pointer travels with the post and the timer, so a pending load does not keep a
    // released ad alive.
    engine::Runtime::Get().Post(
        [self = weak_from_this(), delay = shared_->options.loadDelaySeconds] {
          engine::Runtime::Get().GetTimers().Start(delay,
                                                   [self] {
                                                     if (auto ad = self.lock()) ad->FinishLoading();
                                                   },
                                                   {.base = engine::TimeBase::Real});
        });
  }

  bool IsLoaded() const override { return loaded_; }

  void Show() override {
    // The exchange tests and clears in one step, so two Show calls after one load open a single
    // overlay.
    if (kind_ == AdKind::Banner || !loaded_.exchange(false)) return;
    overlay_ = engine::HandleOf(AdOverlay::Open(shared_->options.lengthSeconds,
                                                [self = weak_from_this()](bool playedToEnd) {
                                                  if (auto ad = self.lock()) ad->End(playedToEnd);
                                                }));
    shared_->showing = weak_from_this();
    Deliver(&AdEvents::opening);
    if (kind_ == AdKind::RewardedVideo) Deliver(&AdEvents::started);
  }

  void Destroy() override {
    destroyed_ = true;
    loaded_ = false;
    // Dismiss does not run the overlay's callback, so End is not reached and no closed event
    // follows.
    if (AdOverlay* overlay = overlay_.Get()) overlay->Dismiss();
  }

  /// Leaves the screen: played to its end (a video then grants its reward) or closed early.
  void End(bool playedToEnd) {
    // Needed when FinishShowing or CloseShowing ends the advert, since the overlay is then still
    // up.
    if (AdOverlay* overlay = overlay_.Get()) overlay->Dismiss();
    // Reset before closed is delivered: that handler replaces an interstitial and calls Destroy on
    // the event thread, which must find no overlay to dismiss.
    overlay_.Reset();
    shared_->showing.reset();
    if (playedToEnd && kind_ == AdKind::RewardedVideo) Deliver(&AdEvents::rewarded);
    Deliver(&AdEvents::closed);
  }

 private:
  void FinishLoading() {
    if (destroyed_) return;
    if (shared_->options.noFill) {
      // Deliver takes only events without arguments, so this one, which carries a message, is
      // handed over directly.
      shared_->thread.RunAndWait([self = shared_from_this()] {
        if (!self->destroyed_ && self->events.failedToLoad) self->events.failedToLoad("No fill");
      });
      return;
    }
    // Set before the event, so that code acting on it already finds IsLoaded() true.
    loaded_ = true;
    Deliver(&AdEvents::loaded);
  }

  void Deliver(std::function<void()> AdEvents::*event) {
    shared_->thread.RunAndWait([self = shared_from_this(), event] {
      if (!self->destroyed_ && self->events.*event) (self->events.*event)();
    });
  }

  AdKind kind_;
  std::shared_ptr<LocalAdsClient::Shared> shared_;
  std::atomic<bool> loaded_{false};
  std::atomic<bool> destroyed_{false};
  engine::Handle<AdOverlay> overlay_;
};

LocalAdsClient::Options LocalAdsClient::OptionsFromEnvironment() {
  const char* text = std::getenv("ROLLAWAY_ADS");
  return ParseOptions(text ? text : "");
}

LocalAdsClient::Options LocalAdsClient::ParseOptions(const std::string& text) {
  Options options;
  std::istringstream items(text);
  // A later duplicate overrides an earlier item, and empty items are skipped; an empty text leaves
  // the defaults.
  for (std::string item; std::getline(items, item, ',');) {
    const auto equals = item.find('=');
    // For length=2 the key is "length" and the value 2; for a bare item equals is npos, so the key
    // is the whole item and the value 0.
    const std::string key = item.substr(0, equals);
    const float value =
        equals == std::string::npos ? 0.0f : std::strtof(item.c_str() + equals + 1, nullptr);
    if (key == "delay")
      options.loadDelaySeconds = value;
    else if (key == "length")
      options.lengthSeconds = value;
    else if (key == "nofill")
      options.noFill = true;
    else if (key == "simulate")
      options.simulate = true;
    else if (!key.empty())
      engine::Log::Error("ROLLAWAY_ADS: unknown setting \"" + key + "\"");
  }
  return options;
}

// The video is built from shared_, so shared_ must stay declared before rewardBasedVideo_ in the
// class.
LocalAdsClient::LocalAdsClient(Options options)
    : shared_(std::make_shared<Shared>(options)),
      rewardBasedVideo_(std::make_shared<LocalAd>(AdKind::RewardedVideo, shared_)) {}

LocalAdsClient::~LocalAdsClient() {
  Shutdown();
}

std::shared_ptr<AdUnit> LocalAdsClient::RewardBasedVideo() {
  return rewardBasedVideo_;
}

std::shared_ptr<AdUnit> LocalAdsClient::Create(AdKind kind, const std::string& /*unitId*/) {
  return std::make_shared<LocalAd>(kind, shared_);
}

void LocalAdsClient::Shutdown() {
  shared_->thread.Stop();
}

bool LocalAdsClient::FinishShowing() {
  auto ad = shared_->showing.lock();
  // The local pointer keeps the ad alive through End, whose handlers may drop it from its slot.
  if (ad) ad->End(true);
  return bool(ad);
}

bool LocalAdsClient::CloseShowing() {
  auto ad = shared_->showing.lock();
  if (ad) ad->End(false);
  return bool(ad);
}
