/*
 * Reads a whole file into a string and replaces a file through a temporary and a rename, both
 * reporting failure by return value with the reason in `error`.
 */
#include "tools/ToolFiles.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tools {

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  // An empty file sets the fail bit on `text`, not on `in`, so it gives an empty string rather
  // than an error.
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    error = file.string() + ": cannot be read: " + std::strerror(errno);
    return std::nullopt;
  }
  return text.str();
}

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& content,
                         std::string& error) {
  std::filesystem::path temporary = file;
  // The process id keeps two runs that write the same file from sharing one temporary.
  temporary += ".tmp" + std::to_string(::getpid());
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << content;
    // Closing flushes what is still buffered, so a late write failure shows in the test below.
    out.close();
    if (!out) {
      error = file.string() + ": cannot be written: " + std::strerror(errno);
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code renameError;
  std::filesystem::rename(temporary, file, renameError);
  if (renameError) {
    error = file.string() + ": cannot be written: " + renameError.message();
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return true;
}

}  // namespace tools
