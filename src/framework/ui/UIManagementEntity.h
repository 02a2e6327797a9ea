#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

/// On the UI root: the four layer containers, in drawing order. Whatever a template sets here is
/// replaced by the containers UIManagementView creates when it starts.
class UIManagementEntity : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> BaseRoot;
  engine::Handle<engine::Transform> Normal;
  engine::Handle<engine::Transform> Fixed;
  engine::Handle<engine::Transform> PopUp;
};
