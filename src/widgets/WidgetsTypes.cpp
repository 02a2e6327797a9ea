/*
 * Ties component type names to C++ classes in the engine's `ComponentRegistry`, and field names to
 * pointers to their members. The scroll list comes first, then its item, the colour picker and the
 * picker's click part. Data that names a component uses these strings, so they have to stay in
 * step with it.
 */
#include "widgets/WidgetsTypes.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "widgets/ColorPick.h"
#include "widgets/ColorPickClick.h"
#include "widgets/FScrollItem.h"
#include "widgets/FScrollPage.h"

void RegisterWidgetsTypes() {
  using engine::ComponentRegistry;
  using FScrollPage::FScrollItem;
  using List = FScrollPage::FScrollPage;
  // `FScrollPage` is both a namespace and a class inside it, hence the alias `List`. Field strings
  // repeat the member spellings exactly, `PicthScale` included.
  ComponentRegistry::Register<List>("FScrollPage")
      .Field("IsAutoInit", &List::IsAutoInit)
      .Field("Content", &List::Content)
      .Field("Margin", &List::Margin)
      .Field("ScrollSize", &List::ScrollSize)
      .Field("SlideType", &List::SlideType)
      .Field("SlideCoefficient", &List::SlideCoefficient)
      .Field("PicthScale", &List::PicthScale);
  ComponentRegistry::Register<FScrollItem>("FScrollItem").Field("ItemID", &FScrollItem::ItemID);
  ComponentRegistry::Register<ColorPick>("ColorPick")
      .Field("Saturation", &ColorPick::Saturation)
      .Field("Hue", &ColorPick::Hue)
      .Field("Paint", &ColorPick::Paint)
      .Field("Point_Stauration", &ColorPick::Point_Stauration)
      .Field("Point_Hue", &ColorPick::Point_Hue)
      .Field("sWidth", &ColorPick::sWidth)
      .Field("sHeight", &ColorPick::sHeight);
  ComponentRegistry::Register<ColorPickClick>("ColorPickClick")
      .Field("ClickPoint", &ColorPickClick::ClickPoint);
}
