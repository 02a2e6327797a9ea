#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Which content bundles each bundle depends on. Stored as the asset kAssetName of the manifest
/// bundle "AB":
///
///   { "ui": ["common"], "common": [] }
class AssetBundleManifest {
 public:
  /// The fixed asset name the manifest is stored under.
  static constexpr const char* kAssetName = "AssetBundleManifest";
  /// Each bundle's dependencies by bundle name.
  using Dependencies = std::map<std::string, std::vector<std::string>, std::less<>>;

  AssetBundleManifest() = default;
  explicit AssetBundleManifest(Dependencies dependencies)
      : dependencies_(std::move(dependencies)) {}

  /// The manifest in `json`; none when it is not an object of string lists.
  static std::optional<AssetBundleManifest> FromJson(const nlohmann::json& json);
  nlohmann::json ToJson() const;

  /// The bundles `bundle` depends on, in the order they are to be opened; empty for a bundle the
  /// manifest does not list.
  std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

 private:
  Dependencies dependencies_;
};
