#pragma once

/// Registers the menu pages' Entities with their fields and their Views.
void RegisterMenusTypes();
