#pragma once

#include <string>

#include "framework/BaseActivity.h"

class UIManagementEntity;

namespace engine {
class GameObject;
}

/// The View of the UI root: makes the four layer containers, keeps BaseActivityUI::root pointing
/// at its root while enabled and passes the root's activation and destruction on to the pages.
class UIManagementView : public BaseActivity {
 public:
  engine::Handle<UIManagementEntity> Entity;

  /// A new container `name` under the UI root that fills it, drawn and hit-tested as its own
  /// canvas at sorting order `sort`.
  engine::GameObject* ForRoot(int sort, const std::string& name);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void DropBackHandler();

  /// The Input back handler while enabled; 0 when there is none.
  int backHandler_ = 0;
};
