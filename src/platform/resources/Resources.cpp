/*
 * Turns resource paths into loaded objects, cached per pair of type and path. Typed loads go
 * through LoadAny, which tries the cache, then the loader registered for the type, and hands a
 * success to Remember. Remember also fills the map from object address to path that PathOf reads.
 * Text bypasses both maps and is read from disk on each call.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/scene/Template.h"

namespace engine {

Resources::Resources(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}

std::filesystem::path Resources::ResourceFile(std::string_view path,
                                              std::string_view extension) const {
  // The extension is appended as text, so a dot inside the path survives: "a.b" with ".txt" gives
  // "a.b.txt".
  return contentDir_ / "resources" / (std::string(path) + std::string(extension));
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
  // typeid ignores the outer const, so this shares its loader and cache entries with
  // Load<Template>.
  return std::static_pointer_cast<const Template>(LoadAny(typeid(const Template), path));
}

std::vector<std::shared_ptr<const Template>> Resources::LoadTemplates(std::string_view folder) {
  static constexpr std::string_view kSuffix = ".prefab.json";
  std::vector<std::string> names;
  std::error_code error;
  // With an error code passed in, a missing folder gives an end iterator, so the result is empty
  // instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(ResourceFile(folder, ""), error)) {
    std::string file = entry.path().filename().string();
    if (entry.is_regular_file() && file.size() > kSuffix.size() && file.ends_with(kSuffix))
      names.push_back(file.substr(0, file.size() - kSuffix.size()));
  }
  // Directory iteration has no specified order; sorting makes the result the same on every
  // machine.
  std::sort(names.begin(), names.end());
  std::vector<std::shared_ptr<const Template>> templates;
  for (const std::string& name : names)
    if (auto loaded = LoadTemplate(std::string(folder) + "/" + name)) templates.push_back(loaded);
  return templates;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  std::ifstream in(ResourceFile(path, ".txt"), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Resources::PathOf(const void* resource) const {
  auto it = paths_.find(resource);
  return it == paths_.end() ? std::string() : it->second;
}

std::map<std::type_index, Resources::AnyLoader>& Resources::Loaders() {
  // Built on first use, so a loader can be registered even during static initialisation.
  static std::map<std::type_index, AnyLoader> loaders{
      {typeid(const Template),
       [](Resources& resources, std::string_view path) {
         // A shared_ptr<void> cannot hold a pointer to const, so the const is cast away here and
         // LoadTemplate puts it back.
         return std::shared_ptr<void>(std::const_pointer_cast<Template>(
             Template::LoadFile(resources.ResourceFile(path, ".prefab.json"), path, resources)));
       }},
  };
  return loaders;
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path) {
  auto key = std::make_pair(type, std::string(path));
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto loader = Loaders().find(type);
  if (loader == Loaders().end()) return nullptr;
  std::shared_ptr<void> resource = loader->second(*this, path);
  // Misses are not cached: content may appear later (a test writes it, a bundle brings it).
  if (resource) Remember(type, path, resource);
  return resource;
}

void Resources::Remember(std::type_index type, std::string_view path,
                         std::shared_ptr<void> resource) {
  // Has to come before the move below, which leaves `resource` empty.
  paths_[resource.get()] = std::string(path);
  cache_[std::make_pair(type, std::string(path))] = std::move(resource);
}

}  // namespace engine
