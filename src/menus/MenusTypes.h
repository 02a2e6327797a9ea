#pragma once

/// Registers the menu pages' Entities with their fields, their Views and their Listens.
void RegisterMenusTypes();
