// Looks the layer's GL calls up through SDL, one set for every context (the Mesa library hands out the same ones).
#include "platform/sdl/gl_entry_points.h"

#include <SDL.h>

namespace {

// One set shared by all contexts. Until the first LoadGlEntryPoints both flags are false and every
// pointer is null.
platform::GlEntryPoints gEntryPoints;

// Stores the result even when it is null, so a failed lookup overwrites the member; the pointer
// type comes from the member passed in.
template <typename Function>
bool Find(Function& function, const char* name) {
  function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
  return function != nullptr;
}

bool FindFramebufferCalls(platform::GlEntryPoints& gl) {
  // The extension is asked for first because a GL library may return a non-null address for a call
  // the context does not support. Without it, these pointers all stay null.
  if (!SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) return false;
  bool found = Find(gl.genFramebuffers, "glGenFramebuffers");
  // &= does not short-circuit, so the remaining calls are looked up even after one is missing.
  // Some pointers may then be set while the flag is false, so callers must test the flag, not a
  // single pointer.
  found &= Find(gl.bindFramebuffer, "glBindFramebuffer");
  found &= Find(gl.framebufferRenderbuffer, "glFramebufferRenderbuffer");
  found &= Find(gl.framebufferTexture2D, "glFramebufferTexture2D");
  found &= Find(gl.checkFramebufferStatus, "glCheckFramebufferStatus");
  found &= Find(gl.genRenderbuffers, "glGenRenderbuffers");
  found &= Find(gl.bindRenderbuffer, "glBindRenderbuffer");
  found &= Find(gl.renderbufferStorage, "glRenderbufferStorage");
  found &= Find(gl.deleteRenderbuffers, "glDeleteRenderbuffers");
  found &= Find(gl.deleteFramebuffers, "glDeleteFramebuffers");
  found &= Find(gl.blitFramebuffer, "glBlitFramebuffer");
  return found;
}

// Unlike the framebuffer calls, no extension is asked for: the result rests on the addresses
// alone.
bool FindProgramCalls(platform::GlEntryPoints& gl) {
  bool found = Find(gl.createShader, "glCreateShader");
  found &= Find(gl.shaderSource, "glShaderSource");
  found &= Find(gl.compileShader, "glCompileShader");
  found &= Find(gl.getShaderiv, "glGetShaderiv");
  found &= Find(gl.deleteShader, "glDeleteShader");
  found &= Find(gl.createProgram, "glCreateProgram");
  found &= Find(gl.attachShader, "glAttachShader");
  found &= Find(gl.linkProgram, "glLinkProgram");
  found &= Find(gl.getProgramiv, "glGetProgramiv");
  found &= Find(gl.deleteProgram, "glDeleteProgram");
  found &= Find(gl.useProgram, "glUseProgram");
  found &= Find(gl.getUniformLocation, "glGetUniformLocation");
  found &= Find(gl.uniform1i, "glUniform1i");
  found &= Find(gl.uniform1f, "glUniform1f");
  found &= Find(gl.uniform2f, "glUniform2f");
  return found;
}

}  // namespace

namespace platform {

// Needs a current GL context, which SDL's lookups depend on. The set is built in a fresh local and
// assigned whole, so nothing found for an earlier context lingers.
void LoadGlEntryPoints() {
  GlEntryPoints found;
  found.framebuffers = FindFramebufferCalls(found);
  found.programs = FindProgramCalls(found);
  gEntryPoints = found;
}

const GlEntryPoints& Gl() { return gEntryPoints; }

}  // namespace platform
