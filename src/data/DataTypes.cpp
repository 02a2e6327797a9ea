#include "data/DataTypes.h"

#include "data/Language.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterDataTypes() {
  engine::ComponentRegistry::Register<Language>("Language");
}
