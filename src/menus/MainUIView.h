#pragma once

#include "framework/ui/BaseActivityUI.h"

class MainUIEntity;

/// The main menu, the base page of the game. For now a title and a single button; the real menu
/// with its six entries replaces this page.
class MainUIView : public BaseActivityUI {
 public:
  MainUIEntity* Entity = nullptr;

 protected:
  void OnCreated() override;
};
