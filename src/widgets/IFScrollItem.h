#pragma once

namespace FScrollPage {

class FScrollPage;

/// What a list item's behaviour hears from its list.
class IFScrollItem {
 public:
  virtual ~IFScrollItem() = default;
  /// The list laid the item out as item `ItemID`.
  virtual void OnScrollInit(FScrollPage& page, int ItemID) = 0;
  /// The item was tapped; the list then moves it to the centre.
  virtual void OnScrollClick() = 0;
  /// The item has newly settled at the centre.
  virtual void OnScrollPitch() = 0;
};

}  // namespace FScrollPage
