#pragma once

/// What every save-data record can do: write itself to the preference store.
class IData {
 public:
  virtual ~IData() = default;
  virtual void Save() = 0;
};
