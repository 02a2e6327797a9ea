#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/Entity_AudioConfig.h"
#include "data/Entity_CheckpointConfig.h"
#include "data/Entity_LanguageConfig.h"
#include "data/Entity_PictureConfig.h"
#include "framework/Singleton.h"

/// The four configuration tables, loaded once at start-up from encrypted text resources.
class ConfigController : public Singleton<ConfigController> {
 public:
  std::shared_ptr<Entity_AudioConfig> AudioConfig;
  std::shared_ptr<Entity_CheckpointConfig> CheckpointConfig;
  /// Dropped (none) once the localisation has copied the texts it needs.
  std::shared_ptr<Entity_LanguageConfig> LanguageConfig;
  std::shared_ptr<Entity_PictureConfig> PictureConfig;

  /// Loads the tables in the order audio, levels, texts, pictures. The game cannot start without
  /// them: false, with an error line naming the resource, when one is missing or does not decrypt
  /// or parse; the caller then stops the program.
  [[nodiscard]] bool Init();

 private:
  template <class Table>
  bool Load(const char* path, std::shared_ptr<Table>& table);

  /// The text of the table being loaded.
  std::string s;
};

/// The first row of `rows` whose ID is `id`; nullptr when there is none.
template <class Row, class Id>
const Row* FindRow(const std::vector<Row>& rows, const Id& id) {
  for (const Row& row : rows)
    if (row.ID == id) return &row;
  return nullptr;
}
