// The one-pass sharp scaling program and the quad it is drawn on.
//
// A window pixel's centre falls on some picture pixel. Enlarged by the factor, that pixel is a block of copies, and a
// linear filter over the enlarged picture reads the pixel alone unless the centre lies within half an enlarged pixel
// of the block's edge; there it blends with the neighbour, its weight rising by the factor per picture pixel. The
// program moves the point it reads accordingly and lets one linear read of the picture do the blend: a few
// arithmetic steps and a single read per pixel, about what a plain textured quad costs.
#include "platform/sdl/sharp_scaling.h"

#include <initializer_list>

#include "platform/sdl/gl_entry_points.h"

namespace {

constexpr const char* VERTEX_SHADER = R"(#version 110
varying vec2 position;
void main() {
  position = gl_MultiTexCoord0.xy;
  gl_Position = gl_Vertex;
}
)";

// position: the picture point in picture pixels, from the bottom left. texel: one picture pixel in texture units.
// unblended: how far from a pixel's centre the read stays on it, 0.5 - 0.5 / factor.
constexpr const char* FRAGMENT_SHADER = R"(#version 110
uniform sampler2D picture;
uniform vec2 texel;
uniform float factor;
uniform float unblended;
varying vec2 position;
void main() {
  vec2 pixel = floor(position);
  vec2 fromCentre = position - pixel - 0.5;
  vec2 beyond = (fromCentre - clamp(fromCentre, -unblended, unblended)) * factor;
  gl_FragColor = texture2D(picture, (pixel + 0.5 + beyond) * texel);
}
)";

GLuint CompiledShader(GLenum kind, const char* source) {
  const GLuint shader = platform::Gl().createShader(kind);
  platform::Gl().shaderSource(shader, 1, &source, nullptr);
  platform::Gl().compileShader(shader);
  GLint compiled = GL_FALSE;
  platform::Gl().getShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  platform::Gl().deleteShader(shader);
  return 0;
}

// 0 when the context has no programs or refuses this one.
GLuint MakeProgram() {
  if (!platform::Gl().programs) return 0;
  const GLuint vertex = CompiledShader(GL_VERTEX_SHADER, VERTEX_SHADER);
  const GLuint fragment = CompiledShader(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
  GLuint program = 0;
  if (vertex != 0 && fragment != 0) {
    program = platform::Gl().createProgram();
    platform::Gl().attachShader(program, vertex);
    platform::Gl().attachShader(program, fragment);
    platform::Gl().linkProgram(program);
    GLint linked = GL_FALSE;
    platform::Gl().getProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
      platform::Gl().deleteProgram(program);
      program = 0;
    }
  }
  if (vertex != 0) platform::Gl().deleteShader(vertex);
  if (fragment != 0) platform::Gl().deleteShader(fragment);
  return program;
}

void MakeSharpProgram(platform::SharpProgram& sharp) {
  sharp.tried = true;
  sharp.program = MakeProgram();
  if (sharp.program == 0) return;
  const platform::GlEntryPoints& gl = platform::Gl();
  GLint previousProgram = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &previousProgram);
  gl.useProgram(sharp.program);
  gl.uniform1i(gl.getUniformLocation(sharp.program, "picture"), 0);
  gl.useProgram(static_cast<GLuint>(previousProgram));
  sharp.texelAt = gl.getUniformLocation(sharp.program, "texel");
  sharp.factorAt = gl.getUniformLocation(sharp.program, "factor");
  sharp.unblendedAt = gl.getUniformLocation(sharp.program, "unblended");
}

// The fixed-function state a quad is drawn with here, all of it saved and put back by the caller's attribute push.
void PrepareQuadState(int x, int y, int width, int height) {
  for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_ALPHA_TEST, GL_CULL_FACE, GL_SCISSOR_TEST,
                                  GL_STENCIL_TEST, GL_LIGHTING, GL_FOG, GL_COLOR_LOGIC_OP, GL_TEXTURE_GEN_S,
                                  GL_TEXTURE_GEN_T}) {
    glDisable(capability);
  }
  glEnable(GL_TEXTURE_2D);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glViewport(x, y, width, height);
  for (const GLenum stack : {GL_PROJECTION, GL_MODELVIEW, GL_TEXTURE}) {
    glMatrixMode(stack);
    glPushMatrix();
    glLoadIdentity();
  }
}

void RestoreMatrices() {
  for (const GLenum stack : {GL_PROJECTION, GL_MODELVIEW, GL_TEXTURE}) {
    glMatrixMode(stack);
    glPopMatrix();
  }
}

}  // namespace

namespace platform {

bool DrawSharp(SharpProgram& sharp, unsigned pictureTexture, Extent picture, int factor, int x, int y, int width,
               int height) {
  if (!sharp.tried) MakeSharpProgram(sharp);
  if (sharp.program == 0) return false;
  GLint previousProgram = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &previousProgram);
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  PrepareQuadState(x, y, width, height);
  glBindTexture(GL_TEXTURE_2D, pictureTexture);
  // At a whole multiple every read lands on a pixel's centre, where a nearest read gives the same colour as a linear
  // one; on a software renderer it costs a fraction as much.
  const bool wholeMultiple = width == picture.width * factor && height == picture.height * factor;
  const GLint filter = wholeMultiple ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  const platform::GlEntryPoints& gl = platform::Gl();
  gl.useProgram(sharp.program);
  gl.uniform2f(sharp.texelAt, 1.0f / static_cast<float>(picture.width), 1.0f / static_cast<float>(picture.height));
  gl.uniform1f(sharp.factorAt, static_cast<float>(factor));
  gl.uniform1f(sharp.unblendedAt, 0.5f - 0.5f / static_cast<float>(factor));
  const float right = static_cast<float>(picture.width);
  const float top = static_cast<float>(picture.height);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(-1, -1);
  glTexCoord2f(right, 0);
  glVertex2f(1, -1);
  glTexCoord2f(right, top);
  glVertex2f(1, 1);
  glTexCoord2f(0, top);
  glVertex2f(-1, 1);
  glEnd();
  gl.useProgram(static_cast<GLuint>(previousProgram));
  RestoreMatrices();
  glPopAttrib();
  return true;
}

}  // namespace platform
