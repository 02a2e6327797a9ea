#pragma once

#include <optional>
#include <string_view>

#include "platform/render/Gl.h"

namespace engine {

/// A linked GL program built from one vertex and one fragment source (without the version line,
/// which Gl.h supplies). Owns the program object.
class Shader {
 public:
  /// Compiles and links; nothing (with an error line naming `name`) when the driver refuses.
  static std::optional<Shader> Build(std::string_view name, std::string_view vertexSource,
                                     std::string_view fragmentSource);
  Shader(Shader&& other) noexcept : program_(other.program_) { other.program_ = 0; }
  Shader& operator=(Shader&& other) noexcept;
  ~Shader();

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  explicit Shader(GLuint program) : program_(program) {}
  GLuint program_;
};

}  // namespace engine
