#pragma once

#include "platform/scene/Component.h"

/// On the ball: its presence has the ball's contacts handled by LeadView.
class LeadEntity : public engine::Behaviour {};
