/*
 * Checks how materials are read from JSON files and how their properties behave afterwards. Tests
 * write a file into the content folder and load it, either through the resource store, which hands
 * the same object to every user, or directly through Material::Load. The fixture's captured log
 * tells a refused file, which leaves an error, from a missing one, which does not.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::LogLevel;
using engine::Material;

class MaterialTest : public testsupport::RuntimeTest {
 protected:
  MaterialTest() {
    engine::RegisterUiComponents();
    engine::RegisterRenderComponents();
  }
  std::shared_ptr<Material> Load(const char* path) {
    return Runtime().GetResources().Load<Material>(path);
  }
};

TEST_F(MaterialTest, ReadsColourGlossinessAndMetallicFromItsFile) {
  WriteResource("Materials/dfff.material.json",
                R"({"color": [0.2, 0.4, 0.6], "_Glossiness": 0.9, "_Metallic": 1})");
  auto material = Load("Materials/dfff");
  ASSERT_TRUE(material);
  // The file gives three colour parts; the fourth, alpha, is filled in as 1.
  EXPECT_EQ(material->color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.9f);
  EXPECT_FLOAT_EQ(material->GetFloat("_Metallic"), 1.0f);
  // From here on, the values are the defaults for keys the file leaves out.
  EXPECT_FALSE(material->mainTexture);
  EXPECT_FLOAT_EQ(material->textureMetres, 0.0f);
  EXPECT_EQ(material->textureScroll, glm::vec2(0.0f));
  EXPECT_FLOAT_EQ(material->emission, 0.0f);
}

TEST_F(MaterialTest, ReadsHowItsTextureTilesAndSlidesAndHowMuchItGlows) {
  WriteResource("Materials/pad.material.json",
                R"({"textureMetres": 2, "textureScroll": [0, -1.5], "emission": 0.25})");
  auto material = Load("Materials/pad");
  ASSERT_TRUE(material);
  EXPECT_FLOAT_EQ(material->textureMetres, 2.0f);
  EXPECT_EQ(material->textureScroll, glm::vec2(0.0f, -1.5f));
  EXPECT_FLOAT_EQ(material->emission, 0.25f);
}

TEST_F(MaterialTest, EveryUserSharesOneMaterialSoAnEditReachesThemAll) {
  WriteResource("Materials/ball.material.json", "{}");
  auto first = Load("Materials/ball");
  auto second = Load("Materials/ball");
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  first->SetFloat("_Metallic", 0.5f);
  // Written by shader property name through one pointer and read as a plain field through the
  // other, so both the sharing and the name mapping are checked.
  EXPECT_FLOAT_EQ(second->metallic, 0.5f);
}

TEST_F(MaterialTest, BrokenFilesAreRefusedWithAnErrorLineAndMissingOnesQuietly) {
  // Between them these cover wrong value types, a texture that does not exist, JSON that is not an
  // object, cut-off JSON, a negative size and a vector of the wrong length.
  const char* broken[] = {R"({"color": "red"})",
                          R"({"_Metallic": "shiny"})",
                          R"({"mainTexture": "Texture/none"})",
                          "[1, 2]",
                          "{",
                          R"({"textureMetres": -1})",
                          R"({"textureScroll": [1]})",
                          R"({"textureScroll": ["a", 0]})",
                          R"({"emission": true})"};
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    // Cleared on each pass, or the error from an earlier text would satisfy the check for this
    // one.
    log_.Clear();
    WriteResource("Materials/bad.material.json", text);
    // Calls the loader directly, because the same path gets new contents on each pass and the
    // store shares what it has loaded.
    EXPECT_FALSE(Material::Load(Runtime().GetResources(), "Materials/bad"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "material Materials/bad"));
  }
  log_.Clear();
  EXPECT_FALSE(Load("Materials/none"));
  EXPECT_TRUE(log_.Texts(LogLevel::Error).empty());
}

TEST_F(MaterialTest, UnknownShaderPropertiesAreAnErrorAndReadZero) {
  Material material;
  material.SetFloat("_Shininess", 3.0f);
  // An unknown name is not stored: the 3 is dropped and zero comes back.
  EXPECT_FLOAT_EQ(material.GetFloat("_Shininess"), 0.0f);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "_Shininess"));
}

}  // namespace
