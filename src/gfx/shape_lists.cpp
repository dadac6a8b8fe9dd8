// Compiles the shared shapes into display lists once per rendering context.
#include "gfx/shape_lists.h"

#include <initializer_list>

#include "gfx/colour.h"
#include "gfx/image_bank.h"

// Records fixed shapes as OpenGL display lists and replays them by index. BuildShapeLists must run
// first with a context current: it reserves one block of names, and its base plus a ShapeList
// value names the list that Compile fills and CallShapeList replays. State changes inside a shape
// are recorded too, so each replay repeats them.
ShapeLists gShapeLists;

namespace {

constexpr Colour POINTER_OUTLINE = {0, 0, 0};

struct Point {
  GLint x;
  GLint y;
};

void Vertices(GLenum mode, std::initializer_list<Point> points) {
  glBegin(mode);
  for (const Point& point : points) glVertex2i(point.x, point.y);
  glEnd();
}

void Cursor() {
  constexpr Point TIP = {0, 0};
  constexpr Point LOWER = {7, 15};
  constexpr Point RIGHT = {15, 7};
  glDisable(GL_TEXTURE_2D);
  SetColour(POINTER_GREEN);
  Vertices(GL_TRIANGLES, {TIP, LOWER, RIGHT});
  SetColour(POINTER_OUTLINE);
  Vertices(GL_LINE_LOOP, {TIP, LOWER, RIGHT});
  glEnable(GL_TEXTURE_2D);
}

// Dart-shaped and not convex: filled as a fan from the tip, which is listed first.
void Arrow(std::initializer_list<Point> tipFirst) {
  // No colour is set here, so an arrow takes whatever colour is current when its list is called.
  glDisable(GL_TEXTURE_2D);
  Vertices(GL_POLYGON, tipFirst);
  glEnable(GL_TEXTURE_2D);
}

void ColouredVertex(GLubyte red, GLubyte green, GLubyte blue, Point point) {
  SetColour({red, green, blue});
  glVertex2i(point.x, point.y);
}

void Compile(int32_t list, void (*draw)()) {
  glNewList(gShapeLists.base + static_cast<GLuint>(list), GL_COMPILE);
  draw();
  glEndList();
}

}  // namespace

bool BuildShapeLists() {
  gShapeLists.base = glGenLists(SHAPE_LIST_NAMES);
  Compile(LIST_CURSOR, Cursor);
  Compile(LIST_QUAD_200X40, [] { TexturedQuad(0, 0, 200, 40); });
  Compile(LIST_QUAD_170X90, [] { TexturedQuad(0, 0, 170, 90); });
  Compile(LIST_QUAD_364X322, [] { TexturedQuad(0, 0, 364, 322); });
  Compile(LIST_QUAD_240X333, [] { TexturedQuad(0, 0, 240, 333); });
  Compile(LIST_ARROW_LEFT, [] { Arrow({{0, 13}, {50, 25}, {40, 13}, {50, 0}}); });
  // The left arrow mirrored (x becomes 50 - x) with its last three points reversed, so both arrows
  // wind the same way.
  Compile(LIST_ARROW_RIGHT, [] { Arrow({{50, 13}, {0, 0}, {10, 13}, {0, 25}}); });
  Compile(LIST_QUAD_350X350, [] { TexturedQuad(0, 0, 350, 350); });
  Compile(LIST_QUAD_CENTRED_16, [] { TexturedQuad(-8, -8, 8, 8); });
  Compile(LIST_UPDOWN_ARROWS, [] { DrawUpDownArrows(UPDOWN_ARROWS_LEFT, UPDOWN_ARROWS_TOP); });
  return true;
}

void DrawUpDownArrows(int32_t left, int32_t top) {
  glDisable(GL_TEXTURE_2D);
  glBegin(GL_TRIANGLES);
  // Each corner has its own colour, blended across the triangle under smooth shading. With top =
  // 280 the up arrow spans 280 to 310 and the down arrow 320 to 350.
  ColouredVertex(255, 170, 54, {left + 10, top});
  ColouredVertex(247, 94, 37, {left, top + 30});
  ColouredVertex(150, 0, 0, {left + 20, top + 30});
  ColouredVertex(247, 94, 37, {left + 20, top + 40});
  ColouredVertex(150, 0, 0, {left, top + 40});
  ColouredVertex(255, 170, 54, {left + 10, top + 70});
  glEnd();
  SetColour(WHITE);
  glEnable(GL_TEXTURE_2D);
}

// The base keeps its old value, so no list may be called until BuildShapeLists has run again.
void DeleteShapeLists() { glDeleteLists(gShapeLists.base, SHAPE_LIST_NAMES); }

void CallShapeList(int32_t list) { glCallList(gShapeLists.base + static_cast<GLuint>(list)); }
