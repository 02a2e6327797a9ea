#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "services/bundles/AssetBundle.h"
#include "services/bundles/AssetBundleManifest.h"

namespace engine {
class Template;
}

/// Loads UI templates from the encrypted content bundles in the packaged data folder's AB/.
class Load : public Singleton<Load> {
 public:
  /// Reads the manifest from the bundle file "AB" (an error line and an empty manifest when it
  /// cannot be read).
  Load();

  /// Which bundles each bundle depends on.
  AssetBundleManifest manifest;
  /// The packaged data folder + "/AB/".
  std::string path;

  /// The object template `name` of the bundle "ui". Opens the dependencies of "ui" first (logging
  /// each name), loads every asset of the open bundles and closes them, keeping those assets until
  /// Release. Nullptr, after an error line, when a bundle or the template cannot be read.
  std::shared_ptr<const engine::Template> UI_Load(std::string_view name);
  /// Closes the open bundles and frees the assets loaded from them.
  void Release();

  /// The templates loaded from bundles and not yet released.
  const std::vector<std::shared_ptr<const engine::Template>>& LoadedAssets() const {
    return loaded_;
  }

 private:
  /// Reads, decrypts and opens path + `bundle`.
  std::optional<AssetBundle> OpenBundle(std::string_view bundle) const;
  /// Holds loaded assets until Release.
  void Keep(AssetBundle::Assets assets);
  void CloseAll(bool unloadAssets);

  std::vector<AssetBundle> open_;
  std::vector<std::shared_ptr<const engine::Template>> loaded_;
};
