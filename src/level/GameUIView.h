#pragma once

#include "framework/ui/BaseActivityUI.h"

/// The in-game HUD page that a built level shows first. Its behaviour comes with the HUD; the
/// level only needs the class to show the page by.
class GameUIView : public BaseActivityUI {};
