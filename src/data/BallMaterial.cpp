#include "data/BallMaterial.h"

#include "platform/render/Material.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Texture.h"

bool BallMaterial::Apply(const GoodsData::ColorSetting& style, std::string_view texturePath) {
  engine::Resources& resources = engine::Runtime::Get().GetResources();
  std::shared_ptr<engine::Material> material = resources.Load<engine::Material>(kPath);
  if (!material) return false;
  material->color = style.color;
  material->SetFloat("_Glossiness", style._Glossiness);
  material->SetFloat("_Metallic", style._Metallic);
  const bool plain = texturePath.empty() || texturePath == "-1";
  material->mainTexture = plain ? nullptr : resources.Load<engine::Texture>(texturePath);
  return true;
}
