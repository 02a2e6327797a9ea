/*
 * Hands out the list itself, not a copy, so that records are added and erased in place.
 */
#include "data/DataManager.h"

std::vector<std::shared_ptr<IData>>& DataManager::datas() {
  if (!m_Datas) m_Datas = std::make_unique<std::vector<std::shared_ptr<IData>>>();
  return *m_Datas;
}
