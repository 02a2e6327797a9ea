#pragma once

/// Registers the advertising components by name; the app and the tests call it.
void RegisterAdsTypes();
