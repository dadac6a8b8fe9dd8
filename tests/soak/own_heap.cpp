// Counts the game's own heap by wrapping its allocation calls at link time (the soak's CMakeLists.txt names them): only
// calls made from the objects linked into this program are wrapped, not those made inside shared libraries.
#include "own_heap.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>

// The symbols the linker's --wrap gives: __real_X is the original X, and calls to X reach __wrap_X. The operators go by
// their mangled names: new, new[], their nothrow forms, delete and delete[].
extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* block, size_t size);
void __real_free(void* block);
void* __real__Znwm(size_t size);
void* __real__Znam(size_t size);
void* __real__ZnwmRKSt9nothrow_t(size_t size, const std::nothrow_t& tag);
void* __real__ZnamRKSt9nothrow_t(size_t size, const std::nothrow_t& tag);
void __real__ZdlPv(void* block);
void __real__ZdaPv(void* block);
}

namespace {

// The table's own memory comes from the unwrapped allocator, so counting never counts itself.
template <typename T>
struct UncountedAllocator {
  using value_type = T;
  UncountedAllocator() = default;
  template <typename U>
  UncountedAllocator(const UncountedAllocator<U>&) {}
  T* allocate(size_t count) {
    void* block = __real_malloc(count * sizeof(T));
    if (block == nullptr) std::abort();
    return static_cast<T*>(block);
  }
  void deallocate(T* block, size_t) { __real_free(block); }
  bool operator==(const UncountedAllocator&) const { return true; }
};

using BlockSizes = std::unordered_map<void*, size_t, std::hash<void*>, std::equal_to<void*>,
                                      UncountedAllocator<std::pair<void* const, size_t>>>;

// Never destroyed: blocks are freed until the very end of the process. A block freed where no wrapper sees it (inside
// a shared library) stays listed until its address is allocated again.
struct Ledger {
  std::mutex lock;
  BlockSizes sizes;
  size_t bytes = 0;
};
Ledger& TheLedger() {
  alignas(Ledger) static unsigned char storage[sizeof(Ledger)];
  static Ledger* ledger = new (storage) Ledger;
  return *ledger;
}

void* Allocated(void* block, size_t size) {
  if (block == nullptr) return block;
  Ledger& ledger = TheLedger();
  const std::lock_guard<std::mutex> hold(ledger.lock);
  auto [entry, added] = ledger.sizes.try_emplace(block, size);
  if (!added) {
    ledger.bytes -= entry->second;
    entry->second = size;
  }
  ledger.bytes += size;
  return block;
}

// False for a block the wrappers never saw allocated.
bool Forget(void* block) {
  if (block == nullptr) return false;
  Ledger& ledger = TheLedger();
  const std::lock_guard<std::mutex> hold(ledger.lock);
  const auto entry = ledger.sizes.find(block);
  if (entry == ledger.sizes.end()) return false;
  ledger.bytes -= entry->second;
  ledger.sizes.erase(entry);
  return true;
}

}  // namespace

size_t OwnHeapBytes() {
  Ledger& ledger = TheLedger();
  const std::lock_guard<std::mutex> hold(ledger.lock);
  return ledger.bytes;
}

extern "C" {
void* __wrap_malloc(size_t size) { return Allocated(__real_malloc(size), size); }
void* __wrap_calloc(size_t count, size_t size) { return Allocated(__real_calloc(count, size), count * size); }
void* __wrap_realloc(void* block, size_t size) {
  const bool counted = block == nullptr || Forget(block);
  void* moved = __real_realloc(block, size);
  return counted ? Allocated(moved, size) : moved;
}
void __wrap_free(void* block) {
  Forget(block);
  __real_free(block);
}
void* __wrap__Znwm(size_t size) { return Allocated(__real__Znwm(size), size); }
void* __wrap__Znam(size_t size) { return Allocated(__real__Znam(size), size); }
void* __wrap__ZnwmRKSt9nothrow_t(size_t size, const std::nothrow_t& tag) {
  return Allocated(__real__ZnwmRKSt9nothrow_t(size, tag), size);
}
void* __wrap__ZnamRKSt9nothrow_t(size_t size, const std::nothrow_t& tag) {
  return Allocated(__real__ZnamRKSt9nothrow_t(size, tag), size);
}
void __wrap__ZdlPv(void* block) {
  Forget(block);
  __real__ZdlPv(block);
}
void __wrap__ZdaPv(void* block) {
  Forget(block);
  __real__ZdaPv(block);
}
// The sized forms go to the unsized ones: the size is the ledger's to know.
void __wrap__ZdlPvm(void* block, size_t) { __wrap__ZdlPv(block); }
void __wrap__ZdaPvm(void* block, size_t) { __wrap__ZdaPv(block); }
}
