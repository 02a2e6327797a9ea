/*
 * Passes reports straight on to the client in client_, turning level numbers into names first, so
 * 12 becomes "level12". Nothing is queued or checked here: a report made before Initialization
 * reaches the client without a Start, and UseClient redirects only the reports that follow it.
 */
#include "services/analytics/AnalyticsReporter.h"

#include "services/analytics/JsonLinesAnalyticsClient.h"

namespace SDK {
namespace {
std::string LevelName(int s) {
  return "level" + std::to_string(s);
}
}  // namespace

AnalyticsReporter::AnalyticsReporter() : client_(std::make_shared<JsonLinesAnalyticsClient>()) {}

void AnalyticsReporter::Initialization(const std::string& s) {
  client_->Start(id, s);
}

void AnalyticsReporter::StartLevel(int s) {
  client_->LevelStart(LevelName(s));
}

void AnalyticsReporter::FinishLevel(int s) {
  client_->LevelFinish(LevelName(s));
}

void AnalyticsReporter::FailLevel(int s) {
  client_->LevelFail(LevelName(s));
}

void AnalyticsReporter::Event(const std::string& eventId,
                              const AnalyticsClient::Attributes& attributes) {
  if (attributes.empty())
    client_->CustomEvent(eventId, {{"计数", "+1"}});
  else
    client_->CustomEvent(eventId, attributes);
}

}  // namespace SDK
