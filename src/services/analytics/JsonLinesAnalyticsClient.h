#pragma once

#include <mutex>
#include <nlohmann/json.hpp>

#include "services/analytics/AnalyticsClient.h"

/// The desktop analytics client: one JSON object per report, appended as a line to
/// "analytics.jsonl" in the user data folder of the current run:
///
///   {"report":"start","channel":"taptap"}
///   {"report":"levelStart","level":"level12"}
///   {"report":"event","id":"ChaPing","attributes":{"计数":"+1"}}
///
/// The application key is not written: it identifies the game to a real analytics service and
/// means nothing in a local file.
class JsonLinesAnalyticsClient : public AnalyticsClient {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  void Start(const std::string& applicationKey, const std::string& channel) override;
  void LevelStart(const std::string& level) override;
  void LevelFinish(const std::string& level) override;
  void LevelFail(const std::string& level) override;
  void CustomEvent(const std::string& id, const Attributes& attributes) override;

 private:
  void Append(const nlohmann::ordered_json& line);

  std::mutex mutex_;
};
