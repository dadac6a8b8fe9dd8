// The shot queue: a ring of slots whose records, once allocated, are reused, so a steady stream of shots allocates nothing.
#include <algorithm>
#include <new>

#include "match/projectile.h"

namespace {
constexpr int32_t MIN_GROWTH = 8;
}

ProjectileQueue::~ProjectileQueue() {
  for (int32_t i = 0; i < capacity_; ++i) delete slots_[i];
  delete[] slots_;
}

// Keeps one slot free; the records keep their order and move to the front of the larger ring. The new slots get their
// records now, so that once the ring is large enough nothing more is allocated.
bool ProjectileQueue::Grow() {
  const int32_t capacity = capacity_ + std::max(capacity_ / 2, MIN_GROWTH);
  Projectile** slots = new (std::nothrow) Projectile*[capacity];
  if (slots == nullptr) return false;
  for (int32_t i = 0; i < capacity; ++i) {
    slots[i] = i < capacity_ ? slots_[(head_ + i) % capacity_] : new (std::nothrow) Projectile;
  }
  delete[] slots_;
  slots_ = slots;
  capacity_ = capacity;
  head_ = 0;
  return true;
}

void ProjectileQueue::Push(const Projectile& shot) {
  if (count_ >= capacity_ - 1 && !Grow()) return;
  Projectile*& slot = slots_[(head_ + count_) % capacity_];
  if (slot == nullptr) slot = new (std::nothrow) Projectile;  // its allocation failed when the ring grew
  if (slot == nullptr) return;
  *slot = shot;
  count_ += 1;
}

Projectile ProjectileQueue::Pop() {
  const Projectile shot = *slots_[head_];
  head_ = (head_ + 1) % capacity_;
  count_ -= 1;
  return shot;
}

void ProjectileQueue::Clear() {
  head_ = 0;
  count_ = 0;
}
