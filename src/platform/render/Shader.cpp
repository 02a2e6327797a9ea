/*
 * Turns a vertex and a fragment source into a linked GL program, freeing the intermediate shader
 * objects on success and failure alike, so the finished Shader is left holding a single program
 * name.
 */
#include "platform/render/Shader.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace engine {
namespace {

GLuint Compile(std::string_view name, GLenum stage, std::string_view source) {
  GLuint shader = glCreateShader(stage);
  // The explicit lengths mean the source need not end in a null character; the header comes first
  // because GLSL wants its version line before other code.
  const char* parts[] = {kShaderHeader, source.data()};
  GLint lengths[] = {GLint(std::char_traits<char>::length(kShaderHeader)), GLint(source.size())};
  glShaderSource(shader, 2, parts, lengths);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char info[1024] = {};
  glGetShaderInfoLog(shader, sizeof info, nullptr, info);
  Log::Error("shader " + std::string(name) +
             (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + info);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::optional<Shader> Shader::Build(std::string_view name, std::string_view vertexSource,
                                    std::string_view fragmentSource) {
  GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Both stages have been compiled by now, so one run logs the errors of both. GL ignores deleting
  // shader 0.
  if (!vertex || !fragment) {
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return std::nullopt;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // GL keeps attached shaders alive until the program goes, so they can be released here.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetProgramInfoLog(program, sizeof info, nullptr, info);
    Log::Error("shader " + std::string(name) + " (link): " + info);
    glDeleteProgram(program);
    return std::nullopt;
  }
  return Shader(program);
}

Shader& Shader::operator=(Shader&& other) noexcept {
  // The old program leaves with `other`, whose destructor frees it.
  std::swap(program_, other.program_);
  return *this;
}

Shader::~Shader() {
  if (program_) glDeleteProgram(program_);
}

}  // namespace engine
