/*
 * Reads materials from JSON files and gives access to two shader values by name. Load fills a
 * fresh Material key by key, leaving defaults where a key is absent, and hands it out only when
 * every check has passed, so a broken file never yields a half-filled one. Property is the single
 * name table behind both GetFloat and SetFloat.
 */
#include "platform/render/Material.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Texture.h"

namespace engine {

float* Material::Property(std::string_view property) {
  if (property == "_Glossiness") return &glossiness;
  if (property == "_Metallic") return &metallic;
  Log::Error("material has no property " + std::string(property));
  return nullptr;
}

float Material::GetFloat(std::string_view property) const {
  // The const_cast only lets the lookup be shared with SetFloat; the value is read, not written.
  const float* value = const_cast<Material*>(this)->Property(property);
  return value ? *value : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
  // An unknown name changes nothing beyond the error line from Property.
  if (float* target = Property(property)) *target = value;
}

std::shared_ptr<Material> Material::Load(Resources& resources, std::string_view path) {
  std::ifstream file(resources.ResourceFile(path, ".material.json"));
  if (!file) return nullptr;
  auto fail = [&](std::string_view why) {
    Log::Error("material " + std::string(path) + ": " + std::string(why));
    return nullptr;
  };
  // With exceptions turned off, a syntax error gives a discarded value, which is not an object and
  // so fails the next check.
  nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
  if (!json.is_object()) return fail("not a JSON object");

  auto material = std::make_shared<Material>();
  if (auto it = json.find("color"); it != json.end()) {
    if (!it->is_array() || it->size() < 3 || it->size() > 4)
      return fail("color needs 3 or 4 numbers");
    // Three numbers leave alpha at its default: [1, 0, 0] becomes (1, 0, 0, 1).
    for (std::size_t i = 0; i < it->size(); ++i) {
      if (!(*it)[i].is_number()) return fail("color needs 3 or 4 numbers");
      material->color[int(i)] = (*it)[i].get<float>();
    }
  }
  for (auto [key, target] : {std::pair{"_Glossiness", &material->glossiness},
                             std::pair{"_Metallic", &material->metallic},
                             std::pair{"textureMetres", &material->textureMetres},
                             std::pair{"emission", &material->emission}}) {
    auto it = json.find(key);
    if (it == json.end()) continue;
    // Unlike "mainTexture", these keys do not accept null as absent.
    if (!it->is_number()) return fail(std::string(key) + " needs a number");
    *target = it->get<float>();
  }
  if (material->textureMetres < 0.0f) return fail("textureMetres cannot be negative");
  if (auto it = json.find("textureScroll"); it != json.end()) {
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
      return fail("textureScroll needs 2 numbers");
    material->textureScroll = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  }
  if (auto it = json.find("mainTexture"); it != json.end() && !it->is_null()) {
    if (!it->is_string()) return fail("mainTexture needs a resource path");
    // Goes through the same Resources, so a missing texture fails the whole material instead of
    // drawing it plain.
    material->mainTexture = resources.Load<Texture>(it->get<std::string>());
    if (!material->mainTexture) return fail("texture " + it->get<std::string>() + " not found");
  }
  return material;
}

void RegisterMaterialLoader() {
  Resources::RegisterLoader<Material>(&Material::Load);
}

}  // namespace engine
