#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/App.h"
#include "app/CommandLine.h"

namespace {

void OnStopSignal(int) {
  App::RequestStop();
}

}  // namespace

int main(int argc, char** argv) {
  ParsedCommandLine parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "rollaway: %s\n%s", parsed.error.c_str(), UsageText().c_str());
    return 2;
  }
  if (parsed.options->help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (parsed.options->version) {
    std::printf("rollaway %s\n", BuildSettings::kVersion);
    return 0;
  }
  // Closing the game from a terminal or the session ends the loop cleanly, so progress is saved.
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  App app(std::move(*parsed.options));
  return app.Run();
}
