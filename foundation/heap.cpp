/*
 * Wraps calloc, free and memmove behind calls that answer nullptr on failure, and builds
 * length-prefixed strings on them. NewString and NewEmptyString take their block from AllocMem, so
 * the countdown in failAfter reaches them too. NoteStartMemory has to run before ReportMemory, or
 * the first figure printed is 0.
 */
#include "foundation/heap.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>

namespace {

// Below 0 there is no limit; 0 refuses requests until SetHeapFailAfter changes it.
int failAfter = -1;
uint32_t startMemory = 0;

}  // namespace

void SetHeapFailAfter(int n) {
  failAfter = n;
}

void* AllocMem(size_t size) {
  if (size == 0) return nullptr;
  if (failAfter == 0) return nullptr;
  // With n = 2 the count goes 2, 1, 0 and the third request gets nullptr.
  if (failAfter > 0) --failAfter;
  return std::calloc(1, size);
}

void FreeMemSafe(void* p, size_t /*size*/) {
  if (p != nullptr) std::free(p);
}

void MoveMem(const void* source, void* dest, uint16_t count) {
  // memmove chooses the direction from the overlap, as the copy must.
  if (count != 0) std::memmove(dest, source, count);
}

uint8_t* NewString(const std::string& s) {
  // The length has to fit the one byte p[0]: 300 characters give n = 255 in a block of 256.
  const size_t n = s.size() < 255 ? s.size() : 255;
  auto* p = static_cast<uint8_t*>(AllocMem(n + 1));
  if (p == nullptr) return nullptr;
  p[0] = uint8_t(n);
  std::memcpy(p + 1, s.data(), n);
  return p;
}

uint8_t* NewEmptyString(uint8_t capacity) {
  return static_cast<uint8_t*>(AllocMem(capacity + 1u));
}

void DisposeString(uint8_t* p) {
  if (p != nullptr) FreeMemSafe(p, p[0] + 1u);
}

std::string HeapStringText(const uint8_t* p) {
  if (p == nullptr) return std::string();
  return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

// The block does not record its capacity, so the caller must pass no more than it was made with.
void SetHeapString(uint8_t* p, const std::string& s, uint8_t capacity) {
  if (p == nullptr) return;
  const size_t n = s.size() < capacity ? s.size() : capacity;
  p[0] = uint8_t(n);
  std::memcpy(p + 1, s.data(), n);
}

uint32_t LargestFreeBlock() {
  // The memory the host could still give, held to 32 bits as the report prints it.
  const long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || size <= 0) return 0;
  // Multiplied in 64 bits: 2,000,000 pages of 4096 bytes make 8,192,000,000, reported as
  // 4,294,967,295.
  const unsigned long long bytes = (unsigned long long)pages * (unsigned long long)size;
  return bytes > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                      : uint32_t(bytes);
}

void NoteStartMemory() {
  startMemory = LargestFreeBlock();
}

// The texts go to a terminal, so they stay in UTF-8.
void ReportMemory(std::ostream& out, std::istream& in) {
  out << "\n"
      << "Mémoire dispo au début : " << startMemory << "\n"
      << "Mémoire dispo à la fin : " << LargestFreeBlock() << "\n"
      << "Appuyer sur Entrée..." << std::flush;
  std::string line;
  std::getline(in, line);
}

void ReportMemory() {
  ReportMemory(std::cout, std::cin);
}
