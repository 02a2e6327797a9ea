/*
 * Reads and writes the dependency lists as JSON and looks them up by bundle name.
 */
#include "services/bundles/AssetBundleManifest.h"

std::optional<AssetBundleManifest> AssetBundleManifest::FromJson(const nlohmann::json& json) {
  if (!json.is_object()) return std::nullopt;
  Dependencies dependencies;
  for (const auto& [bundle, list] : json.items()) {
    // One wrong entry rejects the whole manifest, so no partly read list gets out.
    if (!list.is_array()) return std::nullopt;
    for (const auto& dependency : list) {
      if (!dependency.is_string()) return std::nullopt;
      dependencies[bundle].push_back(dependency.get<std::string>());
    }
    // An empty list never reaches the push_back above; this keeps "common": [] as an entry, so
    // ToJson writes it back.
    dependencies.try_emplace(bundle);
  }
  return AssetBundleManifest(std::move(dependencies));
}

nlohmann::json AssetBundleManifest::ToJson() const {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [bundle, list] : dependencies_) json[bundle] = list;
  return json;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
  auto found = dependencies_.find(bundle);
  // The stored list is returned as it is, without following further bundles, so indirect
  // dependencies must be listed too.
  return found == dependencies_.end() ? std::vector<std::string>{} : found->second;
}
