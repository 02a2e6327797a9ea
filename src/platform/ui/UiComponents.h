#pragma once

namespace engine {

/// Registers the UI component types with their template fields (RectTransform, Canvas,
/// GraphicRaycaster, Image, Text, Button, Slider) and the resource loaders of textures
/// ("<path>.png") and sprites (a whole texture). Safe to call more than once.
void RegisterUiComponents();

}  // namespace engine
