#pragma once

#include "platform/scene/Component.h"

/// On the level holder template "Prefabs/System/Checkpoint"; its View builds the levels.
class CheckpointEntity : public engine::Behaviour {};
