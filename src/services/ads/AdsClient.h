#pragma once

#include <functional>
#include <memory>
#include <string>

/// The kinds of advertisement the client offers.
enum class AdKind { Banner, Interstitial, RewardedVideo };

/// An advertisement request; the game sends empty ones (no keywords, no targeting).
struct AdRequest {};

/// The events of one advertisement. The client may raise them on a thread of its own, so the
/// handlers are set before the first load and must be safe to run off the main loop.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  /// Rewarded videos only: playback began.
  std::function<void()> started;
  /// Rewarded videos only: the player earned the reward.
  std::function<void()> rewarded;
  std::function<void()> closed;
  std::function<void()> leftApplication;
};

/// One advertisement of the client: a banner, an interstitial or the rewarded video.
class AdUnit {
 public:
  virtual ~AdUnit() = default;
  /// Loads with the unit identifier the ad was made with (or, for the rewarded video, `unitId`).
  virtual void LoadAd(const AdRequest& request, const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  /// Shows a loaded ad full-screen (banners show when loaded).
  virtual void Show() = 0;
  /// Removes the ad; it raises no more events.
  virtual void Destroy() = 0;

  AdEvents events;
};

/// The mobile advertising client with mediation. The game reaches it only through this
/// interface: DesktopAdsClient on desktop, LocalAdsClient when ROLLAWAY_ADS=simulate asks for
/// the phone's adverts to be played out, a scripted double in tests.
class AdsClient {
 public:
  virtual ~AdsClient() = default;
  /// Whether the app pauses while an ad covers it on iOS.
  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
  virtual void Initialize(const std::string& applicationId) = 0;
  /// The client's single rewarded-video object.
  virtual std::shared_ptr<AdUnit> RewardBasedVideo() = 0;
  /// A new banner (full-width, at the bottom of the screen) or interstitial for `unitId`.
  virtual std::shared_ptr<AdUnit> Create(AdKind kind, const std::string& unitId) = 0;
  /// Stops the client's own thread; no event is raised afterwards.
  virtual void Shutdown() {}
  /// The facade handed a granted reward to the screen that asked for it (main loop).
  virtual void RewardDelivered() {}
};
