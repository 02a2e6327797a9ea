/*
 * Checks the lines the analytics reporter appends to its file. Each test sends reports through the
 * singleton, then reads the file back and compares parsed JSON, so neither key order nor spacing
 * matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "services/analytics/AnalyticsReporter.h"
#include "tests/support/TestRuntime.h"

namespace {

class AnalyticsReporterTest : public testsupport::RuntimeTest {
 protected:
  // The singleton would otherwise carry its state into the next test, which has a data folder of
  // its own.
  ~AnalyticsReporterTest() override { SDK::AnalyticsReporter::ResetForTests(); }

  std::vector<nlohmann::json> Lines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(userData_.Path() / "analytics.jsonl");
    // A malformed line makes the parser throw and so fails the test. The file is read while the
    // reporter is still in use, so each report must have reached it by the time its call returns.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
};

TEST_F(AnalyticsReporterTest, ReportsAppendOneLineEach) {
  auto& reporter = SDK::AnalyticsReporter::Instance();
  reporter.Initialization(SDK::AnalyticsReporter::taptap);
  reporter.StartLevel(12);
  reporter.FinishLevel(3);
  // Zero is reported like any other level number.
  reporter.FailLevel(0);

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"report":"start","channel":"taptap"})"));
  EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"report":"levelStart","level":"level12"})"));
  EXPECT_EQ(lines[2], nlohmann::json::parse(R"({"report":"levelFinish","level":"level3"})"));
  EXPECT_EQ(lines[3], nlohmann::json::parse(R"({"report":"levelFail","level":"level0"})"));
}

TEST_F(AnalyticsReporterTest, EventWithoutAttributesCountsOne) {
  auto& reporter = SDK::AnalyticsReporter::Instance();
  reporter.Event(SDK::AnalyticsReporter::ChaPing);
  reporter.Event("GuangGao", {{"where", "revive"}});

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], nlohmann::json::parse(
                          R"({"report":"event","id":"ChaPing","attributes":{"计数":"+1"}})"));
  // Given attributes replace the default count of "+1" and are not merged with it.
  EXPECT_EQ(lines[1], nlohmann::json::parse(
                          R"({"report":"event","id":"GuangGao","attributes":{"where":"revive"}})"));
}

}  // namespace
