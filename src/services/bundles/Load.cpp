/*
 * Opens encrypted bundle files by name and hands out UI templates from them. The constructor reads
 * the manifest, which UI_Load then consults for the dependencies of "ui". Within UI_Load, opened
 * dependencies wait in open_, their assets move to loaded_, and the bundles close again while the
 * assets stay. Release empties both lists.
 */
#include "services/bundles/Load.h"

#include <fstream>
#include <iterator>

#include "data/Cipher.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Template.h"

namespace {
constexpr const char* kManifestBundle = "AB";
constexpr const char* kUiBundle = "ui";
}  // namespace

// path is set in the initializer list because OpenBundle, called in the body, already reads it.
Load::Load() : path(engine::Runtime::Get().GetResources().PackagedDir().string() + "/AB/") {
  std::optional<AssetBundle> bundle = OpenBundle(kManifestBundle);
  const nlohmann::json* asset = bundle ? bundle->Asset(AssetBundleManifest::kAssetName) : nullptr;
  std::optional<AssetBundleManifest> read =
      asset ? AssetBundleManifest::FromJson(*asset) : std::nullopt;
  // A bundle that did not open was already reported by OpenBundle, so only an opened one without a
  // manifest gets a line here.
  if (read)
    manifest = std::move(*read);
  else if (bundle)
    engine::Log::Error("AB: the bundle \"AB\" holds no manifest");
}

std::shared_ptr<const engine::Template> Load::UI_Load(std::string_view name) {
  for (const std::string& dependency : manifest.GetAllDependencies(kUiBundle)) {
    engine::Log::Info(dependency);
    // A dependency that cannot be opened is skipped after OpenBundle's error line, and the load
    // goes on without it.
    if (std::optional<AssetBundle> bundle = OpenBundle(dependency))
      open_.push_back(std::move(*bundle));
  }
  for (const AssetBundle& bundle : open_) Keep(bundle.LoadAllAssets());
  std::shared_ptr<const engine::Template> found;
  if (std::optional<AssetBundle> ui = OpenBundle(kUiBundle)) {
    // Every asset is made once: the one asked for is among all of them.
    AssetBundle::Assets assets = ui->LoadAllAssets();
    // The lookup comes before Keep, which takes the map's contents. found shares ownership, so the
    // caller's template outlives a later Release.
    if (auto asset = assets.find(name); asset != assets.end())
      found = asset->second;
    else
      engine::Log::Error("AB: no template \"" + std::string(name) + "\" in \"ui\"");
    Keep(std::move(assets));
  }
  CloseAll(false);
  return found;
}

void Load::Release() {
  CloseAll(true);
}

std::optional<AssetBundle> Load::OpenBundle(std::string_view bundle) const {
  const std::string file = path + std::string(bundle);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Error("AB: cannot read " + file);
    return std::nullopt;
  }
  const std::vector<std::uint8_t> cipher{std::istreambuf_iterator<char>(in), {}};
  std::optional<std::vector<std::uint8_t>> plain = Tool::Decrypt(cipher);
  // A failed decryption and a failed open both leave opened empty and end in the same error line.
  std::optional<AssetBundle> opened = plain ? AssetBundle::Open(*plain) : std::nullopt;
  if (!opened) engine::Log::Error("AB: " + file + " is not a bundle");
  return opened;
}

void Load::Keep(AssetBundle::Assets assets) {
  for (auto& [assetName, asset] : assets) loaded_.push_back(std::move(asset));
}

void Load::CloseAll(bool unloadAssets) {
  open_.clear();
  if (unloadAssets) loaded_.clear();
}
