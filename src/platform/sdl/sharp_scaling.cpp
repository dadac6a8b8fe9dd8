// The one-pass sharp scaling program and the quad it is drawn on.
//
// For a window pixel the program finds the point of the whole-factor enlargement it falls on, the two enlarged
// pixels either way around it and their weights, as a linear filter would, and reads each enlarged pixel as the
// picture pixel it copies. Blending then happens only in the narrow seams where enlarged pixels of two different
// picture pixels meet. The picture texture is read with linear filtering for that.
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

// position: the picture point in picture pixels, from the bottom left. The enlarged pixel i copies picture pixel
// floor(i / factor); half a pixel more keeps an imprecise division off the boundary. The two enlarged neighbours copy
// either one picture pixel or two adjacent ones, so one linear read between their picture pixels, at the weight, gives
// the blend of all four.
constexpr const char* FRAGMENT_SHADER = R"(#version 110
uniform sampler2D picture;
uniform vec2 pictureSize;
uniform float factor;
varying vec2 position;
vec2 PicturePixel(vec2 enlarged) {
  vec2 inside = clamp(enlarged, vec2(0.0), pictureSize * factor - 1.0);
  return floor((inside + 0.5) / factor);
}
void main() {
  vec2 enlarged = position * factor - 0.5;
  vec2 low = floor(enlarged);
  vec2 first = PicturePixel(low);
  vec2 second = PicturePixel(low + 1.0);
  vec2 between = first + 0.5 + (second - first) * (enlarged - low);
  gl_FragColor = texture2D(picture, between / pictureSize);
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
  if (!sharp.tried) {
    sharp.program = MakeProgram();
    sharp.tried = true;
  }
  if (sharp.program == 0) return false;
  GLint previousProgram = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &previousProgram);
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  PrepareQuadState(x, y, width, height);
  glBindTexture(GL_TEXTURE_2D, pictureTexture);
  const platform::GlEntryPoints& gl = platform::Gl();
  gl.useProgram(sharp.program);
  gl.uniform1i(gl.getUniformLocation(sharp.program, "picture"), 0);
  gl.uniform2f(gl.getUniformLocation(sharp.program, "pictureSize"), static_cast<float>(picture.width),
               static_cast<float>(picture.height));
  gl.uniform1f(gl.getUniformLocation(sharp.program, "factor"), static_cast<float>(factor));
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
