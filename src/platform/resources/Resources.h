#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Template;

/// Resources by the game's own paths ("Prefabs/UI/MainUI", "ConfigAsset/AudioConfig",
/// "Audio/x"), found under the built content folder's resources/. Loaded resources are cached,
/// so every user of one path shares one object (editing a material changes every object using it).
class Resources {
 public:
  /// Makes a T from the resource at `path`; nullptr when there is none.
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(Resources&, std::string_view path)>;

  explicit Resources(std::filesystem::path contentDir);

  const std::filesystem::path& ContentDir() const { return contentDir_; }
  /// contentDir/resources/<path><extension>.
  std::filesystem::path ResourceFile(std::string_view path, std::string_view extension) const;
  /// The packaged read-only data folder (level files, content bundles).
  std::filesystem::path PackagedDir() const { return contentDir_ / "packaged"; }

  /// The template at `path` (file `<path>.prefab.json`), or nullptr when there is none or it is
  /// broken (with an error line).
  std::shared_ptr<const Template> LoadTemplate(std::string_view path);
  /// Every template directly in `folder`, in file-name order.
  std::vector<std::shared_ptr<const Template>> LoadTemplates(std::string_view folder);
  /// A text resource (file `<path>.txt`), or nothing when there is none.
  std::optional<std::string> LoadText(std::string_view path) const;

  /// The resource of type T at `path`, through the loader registered for T; cached by path.
  template <class T>
  std::shared_ptr<T> Load(std::string_view path);
  /// Puts `resource` in the cache under `path` (generated resources, tests).
  template <class T>
  void Put(std::string_view path, std::shared_ptr<T> resource);

  /// The path `resource` was loaded from; empty if it did not come from here.
  std::string PathOf(const void* resource) const;

  /// Registers how resources of type T are made; one loader per type, for the whole process.
  template <class T>
  static void RegisterLoader(Loader<T> loader);

 private:
  using AnyLoader = std::function<std::shared_ptr<void>(Resources&, std::string_view)>;
  static std::map<std::type_index, AnyLoader>& Loaders();
  std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path);
  void Remember(std::type_index type, std::string_view path, std::shared_ptr<void> resource);

  std::filesystem::path contentDir_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, std::less<>> cache_;
  std::map<const void*, std::string> paths_;
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
  return std::static_pointer_cast<T>(LoadAny(typeid(T), path));
}

template <class T>
void Resources::Put(std::string_view path, std::shared_ptr<T> resource) {
  Remember(typeid(T), path, std::move(resource));
}

template <class T>
void Resources::RegisterLoader(Loader<T> loader) {
  Loaders()[typeid(T)] = [loader = std::move(loader)](Resources& resources, std::string_view path) {
    return std::shared_ptr<void>(loader(resources, path));
  };
}

}  // namespace engine
