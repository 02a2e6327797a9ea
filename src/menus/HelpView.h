#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/BaseActivityUI.h"
#include "platform/scene/Handle.h"

class HelpEntity;

namespace engine {
class Template;
}

/// The help page: a picture of how to play, which the player can open enlarged.
class HelpView : public BaseActivityUI {
 public:
  /// Where the help pictures' templates are.
  static constexpr const char* kPictures = "Prefabs/Help";

  engine::Handle<HelpEntity> Entity;
  /// The help pictures' templates, in file-name order.
  std::vector<std::shared_ptr<const engine::Template>> templates;
  /// The enlarged copy while the zoom panel is open.
  engine::Handle<engine::GameObject> g;
  /// Index of the help picture shown.
  std::int32_t id = 0;

  /// 放大: opens the zoom panel with an enlarged copy of the picture.
  void FangDa();
  /// Closes the zoom panel.
  void FangDaOV();
  /// 关闭: closes the page, which goes 1.0 s later.
  void GuanBi();

  /// Esc closes the page.
  bool Back() override;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  /// A copy of the help picture under `parent`; nullptr when there is no such picture.
  engine::GameObject* CopyPicture(engine::GameObject* parent) const;
};
