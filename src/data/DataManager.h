#pragma once

#include <memory>
#include <vector>

#include "data/IData.h"
#include "framework/Singleton.h"

/// The live save-data records in the order of their first use; the game saves them in that order
/// when it goes to the background.
class DataManager : public Singleton<DataManager> {
 public:
  /// The list, made on first use.
  std::vector<std::shared_ptr<IData>>& datas();

 private:
  std::unique_ptr<std::vector<std::shared_ptr<IData>>> m_Datas;
};
