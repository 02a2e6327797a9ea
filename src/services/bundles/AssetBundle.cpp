/*
 * Converts between a bundle's JSON document and its file bytes, and makes templates from the
 * assets inside. Pack enciphers its result but Open expects plain bytes, so the caller deciphers a
 * file before opening it. LoadAsset and LoadAllAssets build templates on request from the document
 * that Open checked.
 */
#include "services/bundles/AssetBundle.h"

#include "data/Cipher.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Template.h"
#include "services/bundles/AssetBundleManifest.h"

std::vector<std::uint8_t> AssetBundle::Pack(std::string_view name, const nlohmann::json& assets) {
  // Each inner pair begins with a string, so the braces make a JSON object rather than an array.
  const std::string text = nlohmann::json{{"bundle", name}, {"assets", assets}}.dump();
  return Tool::Dense(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<AssetBundle> AssetBundle::Open(std::span<const std::uint8_t> plainBytes) {
  // With exceptions off, malformed input gives a discarded value, which is not an object and so
  // ends in nullopt below.
  nlohmann::json document = nlohmann::json::parse(plainBytes.begin(), plainBytes.end(), nullptr,
                                                  /*allow_exceptions=*/false);
  if (!document.is_object() || !document.contains("bundle") || !document["bundle"].is_string() ||
      !document.contains("assets") || !document["assets"].is_object())
    return std::nullopt;
  return AssetBundle(document["bundle"].get<std::string>(), std::move(document["assets"]));
}

const nlohmann::json* AssetBundle::Asset(std::string_view assetName) const {
  auto found = assets_.find(assetName);
  // The pointer leads into this bundle's own document and must not outlive it.
  return found == assets_.end() ? nullptr : &*found;
}

std::shared_ptr<const engine::Template> AssetBundle::LoadAsset(std::string_view assetName) const {
  const nlohmann::json* asset = Asset(assetName);
  if (!asset || !asset->is_object()) return nullptr;
  // Nested templates and "res:" fields still resolve against the game's resources.
  return engine::Template::FromJson(*asset, "AB/" + name_ + "/" + std::string(assetName),
                                    &engine::Runtime::Get().GetResources());
}

AssetBundle::Assets AssetBundle::LoadAllAssets() const {
  Assets templates;
  // An asset that gives no template is left out and the others still load, so the result may be
  // smaller than the bundle.
  for (const auto& [assetName, asset] : assets_.items())
    if (assetName != AssetBundleManifest::kAssetName)
      if (auto loaded = LoadAsset(assetName)) templates.emplace(assetName, std::move(loaded));
  return templates;
}
