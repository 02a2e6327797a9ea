/*
 * Adds the game's own entries to the state dump. Each section is registered as a function, so its
 * values are read when the function is called and not when it is added.
 */
#include "app/automation/GameStateSections.h"

#include "app/automation/StateDump.h"
#include "data/CheckpointData.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/Options.h"
#include "data/SetUpData.h"
#include "data/SignInData.h"
#include "gameplay/clock/GameTimeView.h"

namespace {

/// Adds `record` to `records` when it is the live record of class T.
template <class T>
bool DumpIfLive(const IData& record, nlohmann::ordered_json& records) {
  // Looks at the instance pointer itself instead of asking for an instance. Comparing addresses
  // identifies the record's class, and an empty pointer matches nothing.
  const std::shared_ptr<T>& live = Data<T>::m_Instance;
  if (live.get() != &record) return false;
  records[live->name()] = RecordJson::Encode(*live);
  return true;
}

nlohmann::ordered_json Records() {
  nlohmann::ordered_json records = nlohmann::ordered_json::object();
  // The chain stops at the first class that claims the record; a record of a class not listed here
  // is left out.
  for (const auto& record : DataManager::Instance().datas())
    DumpIfLive<CheckpointData>(*record, records) || DumpIfLive<GoodsData>(*record, records) ||
        DumpIfLive<SetUpData>(*record, records) || DumpIfLive<SignInData>(*record, records) ||
        DumpIfLive<Options>(*record, records);
  return records;
}

}  // namespace

void AddPlayStateSections(StateDump& dump) {
  dump.AddSection("timeSpend", [] { return nlohmann::ordered_json(GameTimeView::timeSpend); });
  dump.AddSection("kaiShiYouXi", [] { return nlohmann::ordered_json(GameTimeView::kaiShiYouXi); });
}

void AddRecordsSection(StateDump& dump) {
  dump.AddSection("records", Records);
}
