#pragma once

/// Registers the page manager: UIManagementEntity with its fields and the View classes
/// BaseActivityUI and UIManagementView.
void RegisterPagesTypes();
