#pragma once

class StateDump;

/// The `timeSpend` and `kaiShiYouXi` entries of the dump: the gameplay clock's play state.
void AddPlayStateSections(StateDump& dump);

/// The `records` entry of the dump: each live save record, by storage key in the order of first
/// use, as it is in memory. A dump never loads a record.
void AddRecordsSection(StateDump& dump);
