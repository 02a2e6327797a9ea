#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Template;
}

/// A content bundle: a named archive of assets, packed by the content build into packaged/AB/.
///
/// A bundle file is the cipher bytes (Tool::Dense, the data key) of one JSON document:
///
///   { "bundle": "ui", "assets": { "<asset name>": <asset>, ... } }
///
/// An asset is an object template in the `.prefab.json` form, or, in the manifest bundle "AB",
/// the AssetBundleManifest. Open bundles only hold the document; templates are made from it when
/// loaded, and stay usable after the bundle is closed.
class AssetBundle {
 public:
  /// Templates by asset name.
  using Assets = std::map<std::string, std::shared_ptr<const engine::Template>, std::less<>>;

  /// The cipher bytes of a bundle file holding `assets` (asset name to JSON).
  static std::vector<std::uint8_t> Pack(std::string_view name, const nlohmann::json& assets);
  /// The bundle in the plain bytes of a bundle file; none when they are not a bundle.
  static std::optional<AssetBundle> Open(std::span<const std::uint8_t> plainBytes);

  const std::string& Name() const { return name_; }
  /// The raw JSON of an asset, or nullptr when the bundle has none of that name.
  const nlohmann::json* Asset(std::string_view assetName) const;
  /// The object template stored as `assetName`; nullptr when there is none or it is broken.
  std::shared_ptr<const engine::Template> LoadAsset(std::string_view assetName) const;
  /// Every template of the bundle by asset name (the manifest is not a template).
  Assets LoadAllAssets() const;

 private:
  AssetBundle(std::string name, nlohmann::json assets)
      : name_(std::move(name)), assets_(std::move(assets)) {}

  std::string name_;
  nlohmann::json assets_;
};
