#include "services/analytics/JsonLinesAnalyticsClient.h"

#include <fstream>

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

void JsonLinesAnalyticsClient::Start(const std::string& /*applicationKey*/,
                                     const std::string& channel) {
  Append({{"report", "start"}, {"channel", channel}});
}

void JsonLinesAnalyticsClient::LevelStart(const std::string& level) {
  Append({{"report", "levelStart"}, {"level", level}});
}

void JsonLinesAnalyticsClient::LevelFinish(const std::string& level) {
  Append({{"report", "levelFinish"}, {"level", level}});
}

void JsonLinesAnalyticsClient::LevelFail(const std::string& level) {
  Append({{"report", "levelFail"}, {"level", level}});
}

void JsonLinesAnalyticsClient::CustomEvent(const std::string& id, const Attributes& attributes) {
  Append({{"report", "event"}, {"id", id}, {"attributes", attributes}});
}

void JsonLinesAnalyticsClient::Append(const nlohmann::ordered_json& line) {
  std::lock_guard lock(mutex_);
  // The folder is looked up per report: each run (and each test) has a user data folder of its
  // own, while the reporter lives for the whole process.
  const auto file = engine::Runtime::Get().Options().userDataDir / kFileName;
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << line.dump() << '\n';
  if (!out) engine::Log::Error("analytics: cannot append to " + file.string());
}
