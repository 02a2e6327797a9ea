#pragma once

#include <memory>
#include <string>

#include "BuildSettings.h"
#include "framework/Singleton.h"
#include "services/analytics/AnalyticsClient.h"

namespace SDK {

/// Reports level starts, completions, failures and counted events to the analytics client.
class AnalyticsReporter : public Singleton<AnalyticsReporter> {
 public:
  /// The analytics application key, a setting of the build.
  static constexpr const char* id = BuildSettings::kAnalyticsKey;
  static constexpr const char* taptap = "taptap";
  /// Counted event: an interstitial advertisement was closed.
  static constexpr const char* ChaPing = "ChaPing";
  /// Counted event: a rewarded video granted its reward.
  static constexpr const char* GuangGao = "GuangGao";

  /// Reports to the local JSON-lines client until UseClient says otherwise.
  AnalyticsReporter();

  /// Starts the client with the application key and the channel `s`.
  void Initialization(const std::string& s);
  /// Level `s` is reported as "level" + s.
  void StartLevel(int s);
  void FinishLevel(int s);
  void FailLevel(int s);
  /// A counted event; an empty map is sent as {"计数": "+1"}.
  void Event(const std::string& eventId, const AnalyticsClient::Attributes& attributes = {});

  void UseClient(std::shared_ptr<AnalyticsClient> client) { client_ = std::move(client); }

 private:
  std::shared_ptr<AnalyticsClient> client_;
};

}  // namespace SDK
