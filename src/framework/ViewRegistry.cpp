/*
 * Keeps two lists that pair a class name with a factory, one for Views and one for Listens. The
 * Add methods fill them, the Create methods find an entry by name and run its factory, and
 * DirectSubclassesOf and NameOf read the View list alone. Lookups are linear and names are unique
 * within a list.
 */
#include "framework/ViewRegistry.h"

#include <algorithm>

namespace {

struct ViewClass {
  std::string name;
  std::string baseName;
  std::type_index type;
  std::function<std::shared_ptr<BaseActivity>()> create;
};

struct ListenClass {
  std::string name;
  std::function<std::shared_ptr<BaseListen>()> create;
};

// Registration order is kept: it is the order of the composable class names.
std::vector<ViewClass>& Views() {
  static std::vector<ViewClass> views;
  return views;
}

std::vector<ListenClass>& Listens() {
  static std::vector<ListenClass> listens;
  return listens;
}

template <class Entries>
auto FindByName(Entries& entries, std::string_view name) {
  return std::find_if(entries.begin(), entries.end(),
                      [name](const auto& entry) { return entry.name == name; });
}

}  // namespace

void ViewRegistry::AddView(std::string name, std::string baseName, std::type_index type,
                           std::function<std::shared_ptr<BaseActivity>()> create) {
  ViewClass entry{std::move(name), std::move(baseName), type, std::move(create)};
  auto it = FindByName(Views(), entry.name);
  // Overwriting in place keeps the position: after registering A, B and then A again, A still
  // comes before B.
  if (it != Views().end())
    *it = std::move(entry);
  else
    Views().push_back(std::move(entry));
}

void ViewRegistry::AddListen(std::string name,
                             std::function<std::shared_ptr<BaseListen>()> create) {
  ListenClass entry{std::move(name), std::move(create)};
  auto it = FindByName(Listens(), entry.name);
  if (it != Listens().end())
    *it = std::move(entry);
  else
    Listens().push_back(std::move(entry));
}

std::shared_ptr<BaseActivity> ViewRegistry::CreateView(std::string_view name) {
  auto it = FindByName(Views(), name);
  // An abstract View is stored with an empty factory, and calling an empty std::function would
  // throw.
  if (it == Views().end() || !it->create) return nullptr;
  return it->create();
}

std::shared_ptr<BaseListen> ViewRegistry::CreateListen(std::string_view name) {
  auto it = FindByName(Listens(), name);
  // No factory test is needed here, since RegisterListen always passes one.
  if (it == Listens().end()) return nullptr;
  return it->create();
}

std::vector<std::string> ViewRegistry::DirectSubclassesOf(std::string_view baseName) {
  std::vector<std::string> names;
  for (const ViewClass& view : Views())
    if (view.baseName == baseName) names.push_back(view.name);
  return names;
}

std::string_view ViewRegistry::NameOf(std::type_index type) {
  // The returned view points into the stored entry, so it must not be kept across a later
  // registration or a reset. If one type has several names, the earliest entry wins.
  for (const ViewClass& view : Views())
    if (view.type == type) return view.name;
  return {};
}

void ViewRegistry::ResetForTests() {
  Views().clear();
  Listens().clear();
}
