/*
 * Imitates extended memory with ordinary byte vectors, one for each handle. Call picks the
 * operation by function number and answers in the registers; apart from the version query, AX is 1
 * for success, or 0 with an error code in BL, set by Fail. The operations share the driver d,
 * whose usedKB must stay the sum of the kb of its blocks. A block is allocated before it is moved
 * to, locked or resized, and its locks must be undone before it can be resized or freed.
 */
#include "platform/bios/xms.h"

#include <cstring>
#include <map>
#include <vector>

namespace xms {

namespace {

constexpr int kMaxHandles = 32;

// bytes holds exactly kb * 1024 bytes; allocation and reallocation must change both together.
struct Block {
  std::vector<uint8_t> bytes;
  uint32_t kb = 0;
  int locks = 0;
};

struct Driver {
  uint32_t totalKB = 16384;
  uint32_t usedKB = 0;
  std::map<uint16_t, Block> blocks;
  uint16_t nextHandle = 1;
};
Driver d;

void Fail(Registers& r, uint8_t code) {
  r.AX = 0;
  r.BX = uint16_t((r.BX & 0xFF00) | code);
}

Block* Find(uint16_t h) {
  auto it = d.blocks.find(h);
  return it == d.blocks.end() ? nullptr : &it->second;
}

// Gives 0 when 32 blocks exist. 0 is never a handle, since Move reads it as conventional memory,
// so the counter wraps from FFFFh to 1.
uint16_t NewHandle() {
  for (int i = 0; i < 0x10000 && d.blocks.size() < kMaxHandles; ++i) {
    uint16_t h = d.nextHandle++;
    if (d.nextHandle == 0) d.nextHandle = 1;
    if (h != 0 && !d.blocks.count(h)) return h;
  }
  return 0;
}

uint32_t FreeKB() {
  // SetTotalKB may set the total below what is in use; the unsigned difference would then wrap to
  // a huge number.
  return d.totalKB > d.usedKB ? d.totalKB - d.usedKB : 0;
}

// Move (0Bh): lengths must be even; each side is checked against its block.
void Move(Registers& r, const MoveRecord* m) {
  if (!m) return Fail(r, 0x8E);
  if (m->Length & 1) return Fail(r, 0xA7);
  uint8_t* src = nullptr;
  uint8_t* dst = nullptr;
  if (m->SourceHandle == 0) {
    src = reinterpret_cast<uint8_t*>(uintptr_t(m->SourceOffset));
  } else {
    Block* b = Find(m->SourceHandle);
    if (!b) return Fail(r, 0xA3);
    if (m->SourceOffset > b->bytes.size()) return Fail(r, 0xA4);
    // The offset is known to be within the block, so the subtraction cannot wrap, while offset +
    // length could. In a 1 KB block, offset 1000 leaves room for 24 bytes.
    if (m->Length > b->bytes.size() - m->SourceOffset) return Fail(r, 0xA7);
    src = b->bytes.data() + m->SourceOffset;
  }
  if (m->DestHandle == 0) {
    dst = reinterpret_cast<uint8_t*>(uintptr_t(m->DestOffset));
  } else {
    Block* b = Find(m->DestHandle);
    if (!b) return Fail(r, 0xA5);
    if (m->DestOffset > b->bytes.size()) return Fail(r, 0xA6);
    if (m->Length > b->bytes.size() - m->DestOffset) return Fail(r, 0xA7);
    dst = b->bytes.data() + m->DestOffset;
  }
  // A move of length 0 succeeds even with null pointers.
  if (m->Length && (!src || !dst)) return Fail(r, 0x8E);
  // Both sides may lie in the same block and overlap, which memcpy does not allow.
  if (m->Length) std::memmove(dst, src, m->Length);
  r.AX = 1;
  r.BX &= 0xFF00;
}

}  // namespace

bool DriverPresent() {
  return true;
}

void SetTotalKB(uint32_t kb) {
  d.totalKB = kb;
}

void Call(uint8_t function, Registers& r, const MoveRecord* move) {
  switch (function) {
    case 0x00:  // version
      r.AX = 0x0300, r.BX = 0x0300, r.DX = 0;
      return;
    case 0x08: {  // query free memory
      uint32_t freeKB = FreeKB();
      if (freeKB == 0) {
        Fail(r, 0xA0);
        r.DX = 0;
        return;
      }
      // The registers hold 16 bits, so more than 65,535 KB is reported as 65,535.
      uint16_t clipped = uint16_t(freeKB > 0xFFFF ? 0xFFFF : freeKB);
      r.AX = clipped, r.DX = clipped;
      r.BX &= 0xFF00;
      return;
    }
    case 0x09: {  // allocate DX KB
      if (r.DX > FreeKB()) return Fail(r, 0xA0);
      uint16_t h = NewHandle();
      if (!h) return Fail(r, 0xA1);
      Block& b = d.blocks[h];
      b.kb = r.DX;
      b.bytes.assign(size_t(r.DX) * 1024, 0);
      d.usedKB += r.DX;
      r.AX = 1, r.DX = h;
      r.BX &= 0xFF00;
      return;
    }
    case 0x0A: {  // free
      Block* b = Find(r.DX);
      if (!b) return Fail(r, 0xA2);
      if (b->locks) return Fail(r, 0xAB);
      // The size must be taken off before erase, which destroys the block b points to.
      d.usedKB -= b->kb;
      d.blocks.erase(r.DX);
      r.AX = 1;
      r.BX &= 0xFF00;
      return;
    }
    case 0x0B:
      return Move(r, move);
    case 0x0C: {  // lock: no linear address to give out here
      Block* b = Find(r.DX);
      if (!b) return Fail(r, 0xA2);
      // The lock count has to fit the 8 bits that function 0Eh gives it in BH.
      if (b->locks == 255) return Fail(r, 0xAC);
      ++b->locks;
      r.AX = 1, r.DX = 0, r.BX = 0;
      return;
    }
    case 0x0D: {  // unlock
      Block* b = Find(r.DX);
      if (!b) return Fail(r, 0xA2);
      if (!b->locks) return Fail(r, 0xAA);
      --b->locks;
      r.AX = 1;
      r.BX &= 0xFF00;
      return;
    }
    case 0x0E: {  // handle information
      Block* b = Find(r.DX);
      if (!b) return Fail(r, 0xA2);
      r.AX = 1;
      // BH is the lock count and BL the number of free handles: one lock with three blocks in use
      // gives 011Dh.
      r.BX = uint16_t(b->locks << 8 | (kMaxHandles - int(d.blocks.size())));
      r.DX = uint16_t(b->kb);
      return;
    }
    case 0x0F: {  // reallocate to BX KB
      Block* b = Find(r.DX);
      if (!b) return Fail(r, 0xA2);
      if (b->locks) return Fail(r, 0xAB);
      // Only the growth must be free: going from 100 to 150 KB needs 50. The old contents stay up
      // to the smaller size, and added bytes are zero.
      if (r.BX > b->kb && r.BX - b->kb > FreeKB()) return Fail(r, 0xA0);
      d.usedKB = d.usedKB - b->kb + r.BX;
      b->kb = r.BX;
      b->bytes.resize(size_t(r.BX) * 1024, 0);
      r.AX = 1;
      r.BX = 0;
      return;
    }
    default:
      Fail(r, 0x80);
  }
}

}  // namespace xms
