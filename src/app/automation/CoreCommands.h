#pragma once

struct AutomationContext;

/// `wait`, `app pause|resume|quit`, `dump`, `screenshot FILE` (windowed runs) and
/// `ad finish|close` (the local advertising client's advert on screen).
void AddCoreCommands(AutomationContext& context);
