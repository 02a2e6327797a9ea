/*
 * Binds the names used in templates to the UI component classes and their members, and tells the
 * resource system how to load textures and sprites. RegisterUiComponents chains Field and Property
 * calls onto the builder that Register hands back; GraphicFields and SelectableFields put in the
 * members shared through Graphic and Selectable before a type's own are chained on. The loaders
 * are registered last, and the sprite loader works by way of the texture loader.
 */
#include "platform/ui/UiComponents.h"

#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"

namespace engine {
namespace {

// Adds what Image and Text share through Graphic. The builder arrives as an rvalue and leaves as
// an lvalue reference so that the caller can go on chaining; use that reference only within the
// same full expression, because a temporary builder ends there.
template <class T>
ComponentTypeBuilder<T>& GraphicFields(ComponentTypeBuilder<T>&& builder) {
  // The `template` keyword is needed because the builder's type depends on T; without it `Field<`
  // would parse as a comparison.
  return builder.template Field<glm::vec4>("color", &Graphic::color)
      .template Field<bool>("raycastTarget", &Graphic::raycastTarget);
}

// Does for Button and Slider what GraphicFields does for graphics. Interactable is given as a
// getter and setter pair, while the target graphic and the state colours are plain members.
template <class T>
ComponentTypeBuilder<T>& SelectableFields(ComponentTypeBuilder<T>&& builder) {
  return builder
      .template Property<bool>("interactable", &Selectable::Interactable,
                               &Selectable::SetInteractable)
      .template Field<Handle<Graphic>>("targetGraphic", &Selectable::targetGraphic)
      .template Field<glm::vec4>("normalColor", &Selectable::normalColor)
      .template Field<glm::vec4>("highlightedColor", &Selectable::highlightedColor)
      .template Field<glm::vec4>("pressedColor", &Selectable::pressedColor)
      .template Field<glm::vec4>("disabledColor", &Selectable::disabledColor);
}

void RegisterLoaders() {
  Resources::RegisterLoader<Texture>([](Resources& resources, std::string_view path) {
    return Texture::LoadFile(resources.ResourceFile(path, ".png"));
  });
  Resources::RegisterLoader<Sprite>(
      [](Resources& resources, std::string_view path) -> std::shared_ptr<Sprite> {
        // The texture is requested by the sprite's own path, so one image file serves both types.
        // If it cannot be loaded the sprite is null too, and WholeTexture is not called without a
        // texture.
        std::shared_ptr<Texture> texture = resources.Load<Texture>(path);
        return texture ? Sprite::WholeTexture(std::move(texture)) : nullptr;
      });
}

}  // namespace

void RegisterUiComponents() {
  // Position, rotation and scale come from Transform and are listed here beside the layout values,
  // so one template entry covers both.
  ComponentRegistry::Register<RectTransform>("RectTransform")
      .Property<glm::vec3>("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property<glm::quat>("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Property<glm::vec3>("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
      .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
      .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
      .Property("anchoredPosition", &RectTransform::AnchoredPosition,
                &RectTransform::SetAnchoredPosition);
  // CollectUiDrawOrder reads sortingOrder afresh on each call, so a plain field is enough for a
  // change to show in the next list.
  ComponentRegistry::Register<Canvas>("Canvas")
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting);
  ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
  // "type" names the component itself in a template, so the image kind needs a name of its own.
  GraphicFields(ComponentRegistry::Register<Image>("Image"))
      .Field("sprite", &Image::sprite)
      .Field("imageType", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
  GraphicFields(ComponentRegistry::Register<Text>("Text"))
      .Property("text", &Text::GetText, &Text::SetText)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("richText", &Text::richText);
  // Button adds no fields to the shared ones; its click listeners are attached in code, as
  // AdOverlay::Open does.
  SelectableFields(ComponentRegistry::Register<Button>("Button"));
  SelectableFields(ComponentRegistry::Register<Slider>("Slider"))
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
      .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
      .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
      .Property("value", &Slider::Value, &Slider::SetValue);
  RegisterLoaders();
}

}  // namespace engine
