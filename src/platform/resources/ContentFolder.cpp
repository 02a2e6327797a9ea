/*
 * Joins a relative path to the running program's folder, read from Linux's /proc/self/exe link,
 * and resolves its dots as text: /a/bin with ../content gives /a/content.
 */
#include "platform/resources/ContentFolder.h"

#include <system_error>

namespace engine {

std::filesystem::path ContentBesideProgram(std::string_view fromProgram) {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  std::filesystem::path base = error ? std::filesystem::current_path() : program.parent_path();
  return (base / fromProgram).lexically_normal();
}

}  // namespace engine
