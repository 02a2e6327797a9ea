#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "data/DataManager.h"
#include "data/DataStorage.h"
#include "data/IData.h"
#include "data/RecordJson.h"

/// Base of the save-data records; T is the record class itself, a RecordJson::Record with a
/// parameterless constructor giving its defaults. A record whose fields have ranges narrower
/// than their types has `bool KeepInRange()`, which brings a loaded record into them and says
/// whether it changed anything. One live record per class, loaded from the
/// preference store on first use and written back by Save.
template <class T>
class Data : public IData {
 public:
  /// The live record; none until first use.
  static inline std::shared_ptr<T> m_Instance;

  /// The live record, made on first use from the stored value (or from the defaults when there is
  /// none or it cannot be read) and added to the DataManager list.
  static T& Instance();

  /// Writes the live record: its JSON to the information log, then encrypted to the store, which
  /// is written to disk.
  void Save() override;
  /// The storage key of the record class.
  virtual std::string name() const = 0;

  /// Forgets the live record (the stored value is kept; the next Instance reads it again).
  static void Reset();
  /// Reset, for test fixtures.
  static void ResetForTests() { Reset(); }

 protected:
  Data() = default;
};

template <class T>
T& Data<T>::Instance() {
  if (m_Instance) return *m_Instance;
  m_Instance = std::make_shared<T>();
  const std::string key = m_Instance->name();
  if (auto json = DataStorage::Read(key)) {
    auto loaded = std::make_shared<T>();
    if (!RecordJson::Decode(*json, *loaded)) {
      DataStorage::Reject(key, "its fields do not match the record");
    } else {
      m_Instance = loaded;
      if constexpr (requires { loaded->KeepInRange(); })
        if (loaded->KeepInRange()) DataStorage::Clamped(key);
    }
  }
  DataManager::Instance().datas().push_back(m_Instance);
  return *m_Instance;
}

template <class T>
void Data<T>::Save() {
  const T& live = m_Instance ? *m_Instance : static_cast<const T&>(*this);
  DataStorage::Write(live.name(), RecordJson::Dump(live));
}

template <class T>
void Data<T>::Reset() {
  if (!m_Instance) return;
  auto& datas = DataManager::Instance().datas();
  std::erase(datas, std::static_pointer_cast<IData>(m_Instance));
  m_Instance.reset();
}
