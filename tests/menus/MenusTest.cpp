#include "tests/menus/MenusTest.h"

#include <cmath>
#include <filesystem>

#include "framework/startup/GameController.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Scene.h"

namespace menustest {

MenusTest::MenusTest(bool withDisplayScene, int levels) {
  WriteTables();
  for (const char* folder :
       {"Prefabs/System", "Prefabs/UI", "Prefabs/Help", "Materials", "Texture"})
    CopyGameFolder(folder);
  if (!withDisplayScene) WriteUiRootWithoutDisplayScene();
  for (int i = 0; i < levels; ++i)
    WriteResource("Prefabs/Checkpoint/L" + std::to_string(i) + ".prefab.json",
                  R"({"name": "L)" + std::to_string(i) + R"("})");
  Scene().CreateObject("GameController").AddComponent<GameController>();
  Frames(1);
  // Drops what startup logged, so a test's error checks cover only its own actions.
  log_.Clear();
}

void MenusTest::Seconds(float seconds) {
  // Sixty frames make a second. Rounding keeps a product just under a whole number, as 2.1 s can
  // give, from losing a frame.
  Frames(static_cast<int>(std::lround(seconds * 60.0f)));
}

void MenusTest::CopyGameFolder(const std::string& folder) {
  const std::filesystem::path source = std::filesystem::path(ROLLAWAY_SOURCE_RESOURCES) / folder;
  const std::filesystem::path target = content_.Path() / "resources" / folder;
  std::filesystem::create_directories(target);
  // No overwrite option is given, so the copy throws if a file is already in the target.
  std::filesystem::copy(source, target, std::filesystem::copy_options::recursive);
}

}  // namespace menustest
