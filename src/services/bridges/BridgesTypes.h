#pragma once

/// Registers the desktop bridge's components (the toast overlay); the app and the tests call it.
void RegisterBridgesTypes();
