#pragma once

/// Registers the shared pages' Entities with their fields and their Views.
void RegisterPageKitTypes();
