/*
 * Holds the steps, the first page name and the save function in one function-local static, created
 * on first use and reached through Steps().
 */
#include "framework/startup/StartupSteps.h"

namespace {

struct Registered {
  std::vector<StartupSteps::Step> steps;
  std::string firstPage;
  std::function<void()> save;
};

Registered& Steps() {
  static Registered registered;
  return registered;
}

}  // namespace

void StartupSteps::Add(Step step) {
  Steps().steps.push_back(std::move(step));
}

void StartupSteps::SetFirstPage(std::string viewName) {
  Steps().firstPage = std::move(viewName);
}

void StartupSteps::SetSave(std::function<void()> save) {
  Steps().save = std::move(save);
}

bool StartupSteps::Run() {
  // If the second of three steps fails, the third is not called; an empty sequence succeeds.
  for (const Step& step : Steps().steps)
    if (!step()) return false;
  return true;
}

const std::string& StartupSteps::FirstPage() {
  return Steps().firstPage;
}

void StartupSteps::Save() {
  // Without a registered save function this does nothing, as calling an empty std::function would
  // throw.
  if (Steps().save) Steps().save();
}

void StartupSteps::ResetForTests() {
  Steps() = {};
}
