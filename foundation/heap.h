// Heap services: allocations that answer nullptr instead of stopping the program, the overlap-safe
// copy, and heap strings (a length byte followed by the characters, at most 255 of them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

// A block of size bytes, zero-filled, or nullptr when there is no memory (or size is 0).
void* AllocMem(size_t size);
// Frees a block of AllocMem unless p is nullptr; size is the size it was asked with.
void FreeMemSafe(void* p, size_t size);
// Copies count bytes, correct when the two blocks overlap.
void MoveMem(const void* source, void* dest, uint16_t count);

// Heap strings: block[0] is the length, then the characters. NewString cuts s to 255.
uint8_t* NewString(const std::string& s);
uint8_t* NewEmptyString(uint8_t capacity);  // capacity + 1 bytes, length 0
// Frees length + 1 bytes at p (its current length); p itself is left as it was.
void DisposeString(uint8_t* p);
std::string HeapStringText(const uint8_t* p);                            // "" for nullptr
void SetHeapString(uint8_t* p, const std::string& s, uint8_t capacity);  // cut to capacity

// Tests: after n more successful allocations every AllocMem answers nullptr; -1 never fails.
void SetHeapFailAfter(int n);

// The memory report of dodovur: the largest block that could be had at the start and at the end.
uint32_t LargestFreeBlock();
void NoteStartMemory();
// Writes the report (UTF-8, for the terminal) to out and waits for a line on in.
void ReportMemory(std::ostream& out, std::istream& in);
void ReportMemory();  // standard output and input
