/*
 * Puts a ball style, meaning a colour, two shader values and a texture, on a material. One Apply
 * changes the shared material and takes a texture path; the other changes a given material and
 * finds the texture through the picture table. ApplySelected feeds the second with the style
 * chosen in the save data, and both end in SetTexture, which handles the "-1" route.
 */
#include "data/BallMaterial.h"

#include <string>

#include "data/ConfigController.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Texture.h"

std::shared_ptr<engine::Material> BallMaterial::Load() {
  return engine::Runtime::Get().GetResources().Load<engine::Material>(kPath);
}

bool BallMaterial::Apply(const GoodsData::ColorSetting& style, std::string_view texturePath) {
  std::shared_ptr<engine::Material> material = Load();
  if (!material) return false;
  material->color = style.color;
  material->SetFloat("_Glossiness", style._Glossiness);
  material->SetFloat("_Metallic", style._Metallic);
  // An empty path is mapped to "-1" so that SetTexture clears the texture instead of trying to
  // load a resource with no name.
  SetTexture(*material, texturePath.empty() ? kNoTexture : texturePath);
  return true;
}

void BallMaterial::Apply(engine::Material& material, const GoodsData::ColorSetting& style) {
  material.color = style.color;
  material.SetFloat("_Glossiness", style._Glossiness);
  material.SetFloat("_Metallic", style._Metallic);
  if (const Entity_PictureConfig::Param* row = Picture(style.picture)) {
    SetTexture(material, row->Route);
    return;
  }
  // Reached only when the table has no such row: the colour and shader values set above stay, and
  // the previous ball's texture is removed.
  material.mainTexture = nullptr;
  engine::Log::Error("ball picture " + std::to_string(style.picture) +
                     " is not in the picture table");
}

bool BallMaterial::ApplySelected(engine::Material& material) {
  const GoodsData& goods = GoodsData::Instance();
  if (const GoodsData::ColorSetting* style = goods.Selected()) {
    Apply(material, *style);
    return true;
  }
  // The list may not exist yet; the log then reports 0 styles.
  const std::size_t count = goods.colorSettings ? goods.colorSettings->size() : 0;
  engine::Log::Info("颜色不存在" + std::to_string(goods.skinChanging) + " " +
                    std::to_string(count));
  return false;
}

void BallMaterial::SetTexture(engine::Material& material, std::string_view route) {
  // Cleared before the route is examined, so the "-1" route needs no more work than the early
  // return.
  material.mainTexture = nullptr;
  if (route == kNoTexture) return;
  material.mainTexture = engine::Runtime::Get().GetResources().Load<engine::Texture>(route);
  if (!material.mainTexture)
    engine::Log::Error("ball picture " + std::string(route) + " not found");
}

const Entity_PictureConfig::Param* BallMaterial::Picture(std::int32_t id) {
  const auto& table = ConfigController::Instance().PictureConfig;
  // A picture table that is not loaded gives the same answer as a missing row, and callers handle
  // both as "no picture".
  return table ? FindRow(table->param, id) : nullptr;
}
