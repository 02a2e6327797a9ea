/*
 * Checks that UI resources written to the content folder load as textures, sprites and components.
 * PNG and template files are created first, then loaded by a path without extension, and the
 * resulting pixels, fields and tints are compared. The last test sets up a sprite in memory to
 * check how an image keeps its proportions.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "tests/platform/ui/UiTestScene.h"

namespace {

class UiResourcesTest : public uitest::UiTest {
 protected:
  // A 2x1 PNG: a red pixel, then a half-transparent blue one.
  void WritePng(const std::string& path) {
    // Four bytes per pixel in the order red, green, blue, alpha, so a row of two takes 2 * 4
    // bytes.
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 0, 255, 128};
    std::filesystem::path file = content_.Path() / "resources" / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(stbi_write_png(file.string().c_str(), 2, 1, 4, pixels, 2 * 4));
  }
};

TEST_F(UiResourcesTest, TextureLoadsPixelsFromPng) {
  WritePng("Texture/pair");
  auto texture = Runtime().GetResources().Load<engine::Texture>("Texture/pair");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_EQ(texture->Height(), 1);
  EXPECT_EQ(texture->Pixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
  // A missing file gives an empty result and does not throw.
  EXPECT_FALSE(Runtime().GetResources().Load<engine::Texture>("Texture/missing"));
}

TEST_F(UiResourcesTest, BrokenPngIsRefusedWithAnErrorLine) {
  // The extension is right but the content is not, so the refusal has to come from decoding. The
  // error line must name the file.
  WriteResource("Texture/broken.png", "not a picture");
  EXPECT_FALSE(Runtime().GetResources().Load<engine::Texture>("Texture/broken"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "broken.png"));
}

TEST_F(UiResourcesTest, SpriteFieldLoadsTheWholeTexture) {
  WritePng("Texture/pair");
  WriteResource("Prefabs/UI/Icon.prefab.json", R"({
    "name": "Icon", "components": [ { "type": "RectTransform" },
      { "type": "Image", "sprite": "res:Texture/pair", "fillAmount": 0.25, "raycastTarget": false,
        "color": "#00ff00" } ] })");
  auto icon = Runtime().GetResources().LoadTemplate("Prefabs/UI/Icon");
  ASSERT_TRUE(icon);
  auto* image = icon->Instantiate(Scene(), nullptr).GetComponent<engine::Image>();
  ASSERT_TRUE(image);
  ASSERT_TRUE(image->sprite);
  // The sprite must hold the same texture that a direct Load of this path returns. Its rectangle
  // is in pixels and covers the full 2 by 1 picture.
  EXPECT_EQ(image->sprite->texture, Runtime().GetResources().Load<engine::Texture>("Texture/pair"));
  EXPECT_EQ(image->sprite->rect, (engine::Rect{{0, 0}, {2, 1}}));
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
  EXPECT_FALSE(image->raycastTarget);
  // A colour of six digits has no alpha part and comes out opaque.
  EXPECT_EQ(image->color, glm::vec4(0, 1, 0, 1));
}

TEST_F(UiResourcesTest, DisabledButtonFromTemplateTintsItsTargetGraphic) {
  WriteResource("Prefabs/UI/Pause.prefab.json", R"({
    "name": "Pause", "components": [ { "type": "RectTransform" },
      { "type": "Button", "interactable": false, "targetGraphic": "#Icon" } ],
    "children": [ { "name": "Icon", "components": [ { "type": "RectTransform" },
      { "type": "Image" } ] } ] })");
  auto pause = Runtime().GetResources().LoadTemplate("Prefabs/UI/Pause");
  ASSERT_TRUE(pause);
  engine::GameObject& copy = pause->Instantiate(Scene(), nullptr);
  auto* button = copy.GetComponent<engine::Button>();
  auto* icon = copy.FindChild("Icon")->GetComponent<engine::Image>();
  EXPECT_FALSE(button->Interactable());
  // "#Icon" names a child that appears later in the template than the button, yet the reference
  // must resolve to the copy's own image. No event or frame is needed before the disabled tint
  // shows.
  EXPECT_EQ(button->TargetGraphic(), icon);
  EXPECT_EQ(icon->Tint(), button->disabledColor);
  EXPECT_EQ(icon->DrawColour(), button->disabledColor);
}

TEST_F(UiResourcesTest, PreserveAspectFitsTheSpriteAboutThePivot) {
  auto& canvas = MakeCanvas("Canvas", 0);
  auto& image = MakeImage("Icon", canvas, {{0, 0}, {100, 100}});
  image.sprite = std::make_shared<engine::Sprite>();
  image.sprite->rect = {{0, 0}, {200, 100}};
  // Without preserveAspect the sprite is stretched over the full square, whatever its proportions.
  EXPECT_EQ(image.DrawRect(), (engine::Rect{{0, 0}, {100, 100}}));
  image.preserveAspect = true;
  // Pivot at the lower left: the 2:1 sprite keeps the bottom edge.
  EXPECT_EQ(image.DrawRect(), (engine::Rect{{0, 0}, {100, 50}}));
  RectOf(image.GetGameObject()).SetPivot({0.5f, 0.5f});
  // DrawRect is measured from the pivot. The 2:1 sprite is limited by the width of 100, which
  // gives a height of 50, and a centred pivot leaves half of each on either side: (-50, -25).
  EXPECT_EQ(image.DrawRect(), (engine::Rect{{-50, -25}, {100, 50}}));
}

}  // namespace
