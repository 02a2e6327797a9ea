#pragma once

// The one place that picks the OpenGL flavour. Desktop builds use 3.3 core with the prototypes
// from the system headers (Mesa exports every entry point, so no loader is needed); a phone build
// defines ROLLAWAY_GLES and gets OpenGL ES 3.0 from the same shader sources.
#ifdef ROLLAWAY_GLES
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#endif

namespace engine {

/// The first line of every shader, matching the context the window asked for.
#ifdef ROLLAWAY_GLES
inline constexpr const char* kShaderHeader =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
#else
inline constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

}  // namespace engine
