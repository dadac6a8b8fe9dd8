// A view's cells drawn per cell, or copied into a texture drawn as one quad with nearest sampling.
#include "match/view_cells.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

#include "app/random.h"
#include "gfx/gl.h"
#include "match/match.h"

int32_t gViewCellsPath = VIEW_CELLS_TEXTURED;

namespace {

constexpr int32_t VIEW_COUNT = 2;
constexpr int32_t NOISE_GREYS = 250;
constexpr GLubyte OPAQUE = 255;

// One texture row per view column, so that each map column arrives as one contiguous copy; the texture's s axis runs
// down the view and t across it.
struct ViewTexture {
  GLuint name = 0;
  int32_t width = 0;   // texels along s, a power of two of at least viewRows
  int32_t height = 0;  // texels along t, a power of two of at least viewCols
};

ViewTexture gTextures[VIEW_COUNT];
// viewCols rows of viewRows RGBA texels. Alpha is opaque, as the per-cell rectangles are: an RGBA texture takes a
// plain copy where an RGB one would need a conversion.
std::vector<Cell> gTexels;

int32_t PowerOfTwoAtLeast(int32_t n) {
  int32_t power = 1;
  while (power < n) power *= 2;
  return power;
}

void DrawCellRect(int32_t column, int32_t row, GLubyte red, GLubyte green, GLubyte blue) {
  const int32_t size = gMatch.cellSize;
  glColor3ub(red, green, blue);
  glRecti(size * column, size * row, size * (column + 1), size * (row + 1));
}

template <typename Visit>
void ForEachNoiseCell(Visit visit) {
  for (int32_t column = 0; column < gMatch.viewCols; ++column) {
    for (int32_t row = 0; row < gMatch.viewRows; ++row) {
      visit(column, row, static_cast<GLubyte>(DrawRandom() % NOISE_GREYS));
    }
  }
}

// Binds the view's texture, made (or remade for another cell size) in the current context.
const ViewTexture& BindViewTexture(int32_t view) {
  ViewTexture& texture = gTextures[view];
  const int32_t width = PowerOfTwoAtLeast(gMatch.viewRows);
  const int32_t height = PowerOfTwoAtLeast(gMatch.viewCols);
  if (texture.name == 0) glGenTextures(1, &texture.name);
  glBindTexture(GL_TEXTURE_2D, texture.name);
  if (texture.width != width || texture.height != height) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    texture.width = width;
    texture.height = height;
  }
  return texture;
}

// Every pixel centre of a cellSize square maps to the inside of its texel, at least half a pixel from any texel edge,
// so nearest sampling picks exactly the cell the per-cell rectangle would have painted there.
void DrawTexels(int32_t view) {
  GLint binding = 0;
  GLint alignment = 0;
  GLint envMode = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &binding);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &envMode);

  const ViewTexture& texture = BindViewTexture(view);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, gMatch.viewRows, gMatch.viewCols, GL_RGBA, GL_UNSIGNED_BYTE, gTexels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);

  const GLfloat sEnd = static_cast<GLfloat>(gMatch.viewRows) / static_cast<GLfloat>(texture.width);
  const GLfloat tEnd = static_cast<GLfloat>(gMatch.viewCols) / static_cast<GLfloat>(texture.height);
  const GLint right = gMatch.cellSize * gMatch.viewCols;
  const GLint bottom = gMatch.cellSize * gMatch.viewRows;
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_TEXTURE_2D);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2i(0, 0);
  glTexCoord2f(0, tEnd);
  glVertex2i(right, 0);
  glTexCoord2f(sEnd, tEnd);
  glVertex2i(right, bottom);
  glTexCoord2f(sEnd, 0);
  glVertex2i(0, bottom);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, envMode);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(binding));

  const Cell& last = gTexels.back();
  glColor3ub(last.red, last.green, last.blue);
}

// The cell's fourth byte is its kind; the texel's is alpha. Done on whole words, which the compiler vectorises.
void CopyOpaque(const Cell* cells, int32_t count, Cell* texels) {
  static_assert(std::endian::native == std::endian::little, "a Cell's fourth byte is the top of a little-endian word");
  constexpr uint32_t OPAQUE_ALPHA = uint32_t{OPAQUE} << 24;
  for (int32_t i = 0; i < count; ++i) {
    uint32_t word;
    std::memcpy(&word, cells + i, sizeof word);
    word |= OPAQUE_ALPHA;
    std::memcpy(texels + i, &word, sizeof word);
  }
}

void PrepareTexels() { gTexels.resize(static_cast<size_t>(gMatch.viewCols) * static_cast<size_t>(gMatch.viewRows)); }

}  // namespace

void DrawViewTerrain(int32_t view, int32_t firstCol, int32_t firstRow) {
  const int32_t rows = gMatch.viewRows;
  if (gViewCellsPath == VIEW_CELLS_PER_CELL) {
    for (int32_t column = 0; column < gMatch.viewCols; ++column) {
      const Cell* cells = gMatch.cells[firstCol + column] + firstRow;
      for (int32_t row = 0; row < rows; ++row)
        DrawCellRect(column, row, cells[row].red, cells[row].green, cells[row].blue);
    }
    return;
  }
  PrepareTexels();
  Cell* texels = gTexels.data();
  for (int32_t column = 0; column < gMatch.viewCols; ++column) {
    CopyOpaque(gMatch.cells[firstCol + column] + firstRow, rows, texels);
    texels += rows;
  }
  DrawTexels(view);
}

void DrawViewNoise(int32_t view) {
  if (gViewCellsPath == VIEW_CELLS_PER_CELL) {
    ForEachNoiseCell([](int32_t column, int32_t row, GLubyte grey) { DrawCellRect(column, row, grey, grey, grey); });
    return;
  }
  PrepareTexels();
  const int32_t rows = gMatch.viewRows;
  ForEachNoiseCell([rows](int32_t column, int32_t row, GLubyte grey) {
    gTexels[static_cast<size_t>(column) * rows + row] = Cell{grey, grey, grey, OPAQUE};
  });
  DrawTexels(view);
}

void DeleteViewTextures() {
  for (ViewTexture& texture : gTextures) {
    if (texture.name != 0) glDeleteTextures(1, &texture.name);
    texture = ViewTexture{};
  }
}
