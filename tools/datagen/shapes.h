// Signed distance functions (negative inside, in pixels) for the shapes the pictures are built from.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace datagen {

struct Point {
  float x = 0, y = 0;
};

inline float Length(float x, float y) { return std::sqrt(x * x + y * y); }

inline auto Circle(float cx, float cy, float radius) {
  return [=](float x, float y) { return Length(x - cx, y - cy) - radius; };
}

// Close to the true distance near the outline, which is all anti-aliasing needs.
inline auto Ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    const float nx = (x - cx) / rx;
    const float ny = (y - cy) / ry;
    const float k = Length(nx, ny);
    if (k == 0.0f) {
      return -std::min(rx, ry);
    }
    const float gradient = Length(nx / rx, ny / ry);
    return (k - 1.0f) * k / gradient;
  };
}

// Axis-aligned box from (left, top) to (right, bottom) with rounded corners.
inline auto RoundedBox(float left, float top, float right, float bottom, float radius) {
  const float cx = (left + right) / 2, cy = (top + bottom) / 2;
  const float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
  return [=](float x, float y) {
    const float qx = std::fabs(x - cx) - hx;
    const float qy = std::fabs(y - cy) - hy;
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

// A stroke of half-width `halfWidth` from a to b with round ends.
inline auto Segment(Point a, Point b, float halfWidth) {
  return [=](float x, float y) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return Length(x - a.x - dx * t, y - a.y - dy * t) - halfWidth;
  };
}

// Any simple polygon, convex or not.
inline auto Polygon(std::vector<Point> points) {
  return [points = std::move(points)](float x, float y) {
    float best = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Point& a = points[i];
      const Point& b = points[j];
      const float ex = b.x - a.x, ey = b.y - a.y;
      const float wx = x - a.x, wy = y - a.y;
      const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
      best = std::min(best, Length(wx - ex * t, wy - ey * t));
      if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey) {
        inside = !inside;
      }
    }
    return inside ? -best : best;
  };
}

// The band of width 2 x halfWidth along the outline of `shape`.
template <class Sdf>
auto Outline(Sdf shape, float halfWidth) {
  return [=](float x, float y) { return std::fabs(shape(x, y)) - halfWidth; };
}

template <class A, class B>
auto Union(A a, B b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

template <class A, class B>
auto Subtract(A a, B b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

// How much a bevel of `width` pixels inside `shape` faces a light from the top left: -1..1, 0 on flat parts.
template <class Sdf>
float BevelLight(const Sdf& shape, float x, float y, float width) {
  const float d = shape(x, y);
  if (d < -width) {
    return 0.0f;
  }
  const float gx = shape(x + 0.5f, y) - shape(x - 0.5f, y);
  const float gy = shape(x, y + 0.5f) - shape(x, y - 0.5f);
  const float length = Length(gx, gy);
  if (length == 0.0f) {
    return 0.0f;
  }
  // The rim slopes outwards, so its normal leans along the distance gradient.
  const float facingLight = -(gx + gy) * 0.7071f / length;
  return facingLight * (1.0f - std::max(0.0f, -d) / width);
}

}  // namespace datagen
