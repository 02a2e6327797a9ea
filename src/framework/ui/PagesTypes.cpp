/*
 * Binds the names of the UI root's component, its four layer fields and the two Views to their C++
 * classes.
 */
#include "framework/ui/PagesTypes.h"

#include "framework/ViewRegistry.h"
#include "framework/ui/BaseActivityUI.h"
#include "framework/ui/UIManagementEntity.h"
#include "framework/ui/UIManagementView.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterPagesTypes() {
  // The strings are independent of the members: renaming a member leaves its registered name as it
  // was.
  engine::ComponentRegistry::Register<UIManagementEntity>("UIManagementEntity")
      .Field("BaseRoot", &UIManagementEntity::BaseRoot)
      .Field("Normal", &UIManagementEntity::Normal)
      .Field("Fixed", &UIManagementEntity::Fixed)
      .Field("PopUp", &UIManagementEntity::PopUp);
  ViewRegistry::RegisterView<BaseActivityUI>("BaseActivityUI", "BaseActivity");
  ViewRegistry::RegisterView<UIManagementView>("UIManagementView", "BaseActivity");
}
