// Automation scripts: the text splits into commands, and every word reads as the numbers and
// targets the commands take, or is refused.
#include "app/automation/CommandArgs.h"
#include "app/automation/Script.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Script script = Script::Parse(fuzzsupport::Text(data, size));
  for (const ScriptCommand& command : script.Commands()) {
    if (command.line < 1) fuzzsupport::Broken();
    CommandArgs::Floats(command, command.args.size());
    for (const std::string& word : command.args) {
      CommandArgs::Int(word);
      CommandArgs::PressTarget(word);
    }
  }
  return 0;
}
