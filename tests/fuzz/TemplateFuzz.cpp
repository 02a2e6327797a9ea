// Object templates with every component type of the game: the file is read and copied into the
// scene, every field bound. The copy goes under an inactive holder, so no behaviour wakes: what
// is tried is the reading, not what the game's behaviours do on start.
#include <fstream>

#include "app/GameTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Runtime& runtime = [] -> engine::Runtime& {
    engine::Runtime& shared = fuzzsupport::SharedRuntime();
    RegisterGameTypes();
    return shared;
  }();
  const std::filesystem::path file = runtime.Options().contentDir / "input.prefab.json";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  auto loaded = engine::Template::LoadFile(file, "Fuzz/input", runtime.GetResources());
  if (!loaded) return 0;
  engine::Scene& scene = runtime.GetScene();
  engine::GameObject& holder = scene.CreateObject("Holder");
  holder.SetActive(false);
  loaded->Instantiate(scene, &holder);
  scene.Destroy(holder);
  scene.FlushDestroyed();
  return 0;
}
