// Map column c lives in texture row c mod height and map row r in texel r mod width, with the texture repeating, so
// a view that scrolls by one cell needs one new texture row or column and a crater only its own texels. A copy of
// what the texture holds stays here. Each frame compares the wanted texels with it where they can differ (the rows and
// columns the view scrolled into and the cells the match changed since the view's last frame, or everything after
// static or on a new texture) and uploads the rectangle that encloses the differences, split where it wraps.
#include "match/view_texture.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gfx/colour.h"
#include "gfx/gl.h"
#include "match/match.h"

namespace {

constexpr int32_t VIEW_COUNT = 2;

// The texture's s axis runs down the view and t across it, so a map column is one contiguous texture row.
struct ViewTexture {
  GLuint name = 0;
  int32_t width = 0;           // texels along s, a power of two of at least viewRows
  int32_t height = 0;          // texels along t, a power of two of at least viewCols
  std::vector<Texel> texels;   // height rows of width texels: what the texture holds, 0 (never opaque) where unknown
  bool tracked = false;        // holds the terrain at (mapCol, mapRow) but for the changes noted since
  int32_t mapCol = 0;
  int32_t mapRow = 0;
};

ViewTexture gTextures[VIEW_COUNT];
std::vector<Texel> gWanted;  // one view column

// The texels that differed from the held ones this frame, in view columns and rows.
struct DifferingBox {
  int32_t firstCol = INT32_MAX;
  int32_t lastCol = -1;
  int32_t firstRow = INT32_MAX;
  int32_t lastRow = -1;

  bool Empty() const { return lastCol < 0; }
  void Add(int32_t column, int32_t fromRow, int32_t toRow) {
    firstCol = std::min(firstCol, column);
    lastCol = std::max(lastCol, column);
    firstRow = std::min(firstRow, fromRow);
    lastRow = std::max(lastRow, toRow);
  }
};

int32_t PowerOfTwoAtLeast(int32_t n) {
  int32_t power = 1;
  while (power < n) power *= 2;
  return power;
}

// Makes the view's texture (or remakes it for another cell size) in the current context, bound.
ViewTexture& BindViewTexture(int32_t view) {
  ViewTexture& texture = gTextures[view];
  const int32_t width = PowerOfTwoAtLeast(gMatch.viewRows);
  const int32_t height = PowerOfTwoAtLeast(gMatch.viewCols);
  if (texture.name == 0) glGenTextures(1, &texture.name);
  glBindTexture(GL_TEXTURE_2D, texture.name);
  if (texture.width != width || texture.height != height) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    texture.width = width;
    texture.height = height;
    texture.texels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    texture.tracked = false;
  }
  return texture;
}

// Copies `count` wanted texels over the held ones at `held`, adding any that differ to the box.
void Merge(const Texel* wanted, Texel* held, int32_t count, int32_t column, int32_t firstRow, DifferingBox& box) {
  const size_t bytes = sizeof(Texel) * static_cast<size_t>(count);
  if (std::memcmp(wanted, held, bytes) == 0) return;
  int32_t first = 0;
  while (wanted[first] == held[first]) ++first;
  int32_t last = count - 1;
  while (wanted[last] == held[last]) --last;
  std::memcpy(held + first, wanted + first, sizeof(Texel) * static_cast<size_t>(last - first + 1));
  box.Add(column, firstRow + first, firstRow + last);
}

// View columns and rows, inclusive.
struct ViewRect {
  int32_t firstCol, lastCol, firstRow, lastRow;
};

// Where the wanted texels can differ from the held ones: the whole view, or the columns and rows it scrolled into and
// the changed cells inside it. Returns the number of rectangles, at most three; they may overlap.
int32_t RectsToCompare(const ViewTexture& texture, int32_t mapCol, int32_t mapRow, const CellBox* changed,
                       ViewRect rects[3]) {
  const int32_t cols = gMatch.viewCols;
  const int32_t rows = gMatch.viewRows;
  const int32_t colShift = mapCol - texture.mapCol;
  const int32_t rowShift = mapRow - texture.mapRow;
  if (changed == nullptr || !texture.tracked || std::abs(colShift) >= cols || std::abs(rowShift) >= rows) {
    rects[0] = {0, cols - 1, 0, rows - 1};
    return 1;
  }
  int32_t count = 0;
  if (colShift > 0) rects[count++] = {cols - colShift, cols - 1, 0, rows - 1};
  if (colShift < 0) rects[count++] = {0, -colShift - 1, 0, rows - 1};
  if (rowShift > 0) rects[count++] = {0, cols - 1, rows - rowShift, rows - 1};
  if (rowShift < 0) rects[count++] = {0, cols - 1, 0, -rowShift - 1};
  const ViewRect inView = {std::max(changed->left - mapCol, 0), std::min(changed->right - mapCol, cols - 1),
                           std::max(changed->top - mapRow, 0), std::min(changed->bottom - mapRow, rows - 1)};
  if (inView.firstCol <= inView.lastCol && inView.firstRow <= inView.lastRow) rects[count++] = inView;
  return count;
}

// Brings the held texels of one rectangle up to date, adding what differed to the box. Within a column the view's rows
// run up to the texture's right edge, then on from its left edge.
void MergeRect(ViewTexture& texture, int32_t mapCol, int32_t mapRow, const TexelSource& source, const ViewRect& rect,
               DifferingBox& box) {
  const int32_t wrapRow = texture.width - (mapRow & (texture.width - 1));  // the first view row at texel 0
  const int32_t rows = rect.lastRow - rect.firstRow + 1;
  const int32_t beforeWrap = std::clamp(wrapRow - rect.firstRow, 0, rows);
  const int32_t firstS = (mapRow + rect.firstRow) & (texture.width - 1);
  for (int32_t column = rect.firstCol; column <= rect.lastCol; ++column) {
    const int32_t t = (mapCol + column) & (texture.height - 1);
    Texel* held = texture.texels.data() + static_cast<size_t>(t) * static_cast<size_t>(texture.width);
    Texel* wanted = gWanted.data() + rect.firstRow;
    if (beforeWrap > 0) {
      source.Fill(column, rect.firstRow, beforeWrap, wanted);
      Merge(wanted, held + firstS, beforeWrap, column, rect.firstRow, box);
    }
    if (beforeWrap < rows) {
      const int32_t afterRow = rect.firstRow + beforeWrap;
      const int32_t afterS = beforeWrap > 0 ? 0 : firstS;
      source.Fill(column, afterRow, rows - beforeWrap, wanted + beforeWrap);
      Merge(wanted + beforeWrap, held + afterS, rows - beforeWrap, column, afterRow, box);
    }
  }
}

// Brings the held texels up to date; the box of what differed.
DifferingBox MergeView(ViewTexture& texture, int32_t mapCol, int32_t mapRow, const TexelSource& source,
                     const CellBox* changed) {
  gWanted.resize(static_cast<size_t>(gMatch.viewRows));
  ViewRect rects[3];
  const int32_t count = RectsToCompare(texture, mapCol, mapRow, changed, rects);
  DifferingBox box;
  for (int32_t i = 0; i < count; ++i) MergeRect(texture, mapCol, mapRow, source, rects[i], box);
  texture.tracked = changed != nullptr;
  texture.mapCol = mapCol;
  texture.mapRow = mapRow;
  return box;
}

// The held texel of the view's last cell, which the per-cell path draws last.
Texel LastTexel(const ViewTexture& texture, int32_t mapCol, int32_t mapRow) {
  const int32_t t = (mapCol + gMatch.viewCols - 1) & (texture.height - 1);
  const int32_t s = (mapRow + gMatch.viewRows - 1) & (texture.width - 1);
  return texture.texels[static_cast<size_t>(t) * static_cast<size_t>(texture.width) + static_cast<size_t>(s)];
}

// A span of view cells starting at map position `mapStart` in texture coordinates: up to two pieces, split at the
// texture's edge.
struct Piece {
  int32_t start;
  int32_t length;
};

int32_t SplitSpan(int32_t mapStart, int32_t length, int32_t size, Piece pieces[2]) {
  const int32_t start = mapStart & (size - 1);
  const int32_t first = std::min(length, size - start);
  pieces[0] = {start, first};
  if (first == length) return 1;
  pieces[1] = {0, length - first};
  return 2;
}

void UploadBox(const ViewTexture& texture, int32_t mapCol, int32_t mapRow, const DifferingBox& box) {
  Piece sPieces[2];
  Piece tPieces[2];
  const int32_t sCount = SplitSpan(mapRow + box.firstRow, box.lastRow - box.firstRow + 1, texture.width, sPieces);
  const int32_t tCount = SplitSpan(mapCol + box.firstCol, box.lastCol - box.firstCol + 1, texture.height, tPieces);
  GLint alignment = 0;
  GLint rowLength = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width);
  for (int32_t i = 0; i < tCount; ++i) {
    for (int32_t j = 0; j < sCount; ++j) {
      const Piece& t = tPieces[i];
      const Piece& s = sPieces[j];
      const Texel* from = texture.texels.data() + static_cast<size_t>(t.start) * texture.width + s.start;
      glTexSubImage2D(GL_TEXTURE_2D, 0, s.start, t.start, s.length, t.length, GL_RGBA, GL_UNSIGNED_BYTE, from);
    }
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

// Every pixel centre of a cellSize square maps to the inside of its texel, at least half a pixel from any texel edge,
// so nearest sampling picks exactly the cell the per-cell rectangle would have painted there. The texture repeats, so
// coordinates past its edge wrap to the texels held there.
void DrawQuad(const ViewTexture& texture, int32_t mapCol, int32_t mapRow) {
  const auto width = static_cast<GLfloat>(texture.width);
  const auto height = static_cast<GLfloat>(texture.height);
  const GLfloat sStart = static_cast<GLfloat>(mapRow & (texture.width - 1)) / width;
  const GLfloat tStart = static_cast<GLfloat>(mapCol & (texture.height - 1)) / height;
  const GLfloat sEnd = sStart + static_cast<GLfloat>(gMatch.viewRows) / width;
  const GLfloat tEnd = tStart + static_cast<GLfloat>(gMatch.viewCols) / height;
  const GLint right = gMatch.cellSize * gMatch.viewCols;
  const GLint bottom = gMatch.cellSize * gMatch.viewRows;
  glBegin(GL_QUADS);
  glTexCoord2f(sStart, tStart);
  glVertex2i(0, 0);
  glTexCoord2f(sStart, tEnd);
  glVertex2i(right, 0);
  glTexCoord2f(sEnd, tEnd);
  glVertex2i(right, bottom);
  glTexCoord2f(sEnd, tStart);
  glVertex2i(0, bottom);
  glEnd();
}

}  // namespace

void DrawViewTexels(int32_t view, int32_t mapCol, int32_t mapRow, const TexelSource& source, const CellBox* changed) {
  GLint binding = 0;
  GLint envMode = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &binding);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &envMode);

  ViewTexture& texture = BindViewTexture(view);
  const DifferingBox box = MergeView(texture, mapCol, mapRow, source, changed);
  if (!box.Empty()) UploadBox(texture, mapCol, mapRow, box);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_TEXTURE_2D);
  DrawQuad(texture, mapCol, mapRow);
  glDisable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, envMode);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(binding));

  const Texel last = LastTexel(texture, mapCol, mapRow);
  SetColour({static_cast<uint8_t>(last), static_cast<uint8_t>(last >> 8), static_cast<uint8_t>(last >> 16)});
}

void DeleteViewTextures() {
  for (ViewTexture& texture : gTextures) {
    if (texture.name != 0) glDeleteTextures(1, &texture.name);
    texture = ViewTexture{};
  }
  std::vector<Texel>().swap(gWanted);
}
