/*
 * Lets a script check which page is shown and adds the list of open pages to the state dump. Both
 * walk the records of BaseActivityUI and name a page by its view class.
 */
#include "app/automation/PageCommands.h"

#include "app/automation/AutomationContext.h"
#include "app/automation/AutomationDriver.h"
#include "app/automation/CommandArgs.h"
#include "app/automation/StateDump.h"
#include "framework/ui/BaseActivityUI.h"
#include "platform/scene/GameObject.h"

namespace {

/// The View class name of a page object: its page name + "View".
std::string ViewOf(const engine::GameObject& page) {
  // The copy suffix is cut before "View" is added, so an object named "Shop(Clone)" gives
  // "ShopView".
  std::string name = page.Name();
  constexpr std::string_view kClone = "(Clone)";
  if (name.ends_with(kClone)) name.erase(name.size() - kClone.size());
  return name + "View";
}

nlohmann::ordered_json Pages() {
  nlohmann::ordered_json pages = nlohmann::ordered_json::array();
  for (const BaseActivityUI::UI_Class& record : BaseActivityUI::UI) {
    engine::GameObject* page = record._pageObject.Get();
    // A record can outlast its page object, so empty and destroyed ones are skipped. Inactive
    // pages stay in the list, marked by their active entry.
    if (!page || page->IsDestroyed()) continue;
    pages.push_back({{"view", ViewOf(*page)},
                     {"active", page->ActiveInHierarchy()},
                     {"layer", BaseActivityUI::UITypeName(BaseActivityUI::LayerOf(*page))}});
  }
  return pages;
}

CommandOutcome ExpectPage(const ScriptCommand& command) {
  if (command.args.size() != 1) return CommandOutcome::Fail(CommandArgs::Usage(command, "NAME"));
  for (const BaseActivityUI::UI_Class& record : BaseActivityUI::UI) {
    engine::GameObject* page = record._pageObject.Get();
    // Hidden pages do not count here, although the dump lists them; one active page of that name
    // is enough.
    if (page && !page->IsDestroyed() && page->ActiveInHierarchy() &&
        ViewOf(*page) == command.args[0])
      return {};
  }
  return CommandOutcome::Fail("page " + command.args[0] + " is not shown");
}

}  // namespace

void AddPageCommands(AutomationContext& context) {
  context.driver.AddCommand("expect-page", ExpectPage);
}

void AddPagesSection(StateDump& dump) {
  dump.AddSection("pages", Pages);
}
