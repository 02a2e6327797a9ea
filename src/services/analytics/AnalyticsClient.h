#pragma once

#include <map>
#include <string>

/// The mobile analytics client the game reports to. Reports may come from any thread (the
/// advertising client raises its events on its own), so implementations are thread-safe.
class AnalyticsClient {
 public:
  using Attributes = std::map<std::string, std::string>;

  virtual ~AnalyticsClient() = default;
  virtual void Start(const std::string& applicationKey, const std::string& channel) = 0;
  virtual void LevelStart(const std::string& level) = 0;
  virtual void LevelFinish(const std::string& level) = 0;
  virtual void LevelFail(const std::string& level) = 0;
  virtual void CustomEvent(const std::string& id, const Attributes& attributes) = 0;
};
