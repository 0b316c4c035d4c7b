/*
 * Wraps the functions of the XMS driver and builds on them a stream that keeps a file in one
 * extended memory block. The driver functions go through XmsCall, which sets XmsError afresh, so a
 * code must be read before the next call. The stream's constructor checks the free memory,
 * allocates the block and copies the file in; after that Read and Write pass their bytes through
 * Transfer at DataPos. Once Status is no longer stOk, Read, Write and Seek return without doing
 * anything.
 */
#include "foundation/xms_stream.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/cp437.h"

bool XmsEntry = false;
uint8_t XmsError = 0;

namespace {
uint64_t Address(const void* p) {
  return uint64_t(reinterpret_cast<uintptr_t>(p));
}
}  // namespace

void ResetXmsDriver() {
  XmsEntry = false;
}

void XmsCall(uint8_t function, xms::Registers& regs, const xms::MoveRecord* move) {
  // The function number goes in AH and AL is kept: function 09h with AL 0 gives AX = 0900h.
  regs.AX = uint16_t(function << 8 | (regs.AX & 0xFF));
  xms::Call(function, regs, move);
  uint8_t bl = uint8_t(regs.BX & 0xFF);
  // AX = 0 alone proves no failure, since XmsQueryFree gets a size there; BL must also hold a code
  // of 80h or more.
  XmsError = regs.AX == 0 && bl >= 0x80 ? bl : 0;
}

bool XmsPresent() {
  // Only a found driver is remembered; while there is none, each call asks again.
  if (XmsEntry) return true;
  XmsEntry = xms::DriverPresent();
  if (XmsEntry) XmsError = 0;
  return XmsEntry;
}

void XmsQueryFree(uint16_t& largest, uint16_t& total) {
  xms::Registers r{};
  XmsCall(0x08, r);
  largest = r.AX;
  total = r.DX;
}

uint16_t XmsFreeKB() {
  if (!XmsPresent()) return 0;
  uint16_t largest = 0, total = 0;
  XmsQueryFree(largest, total);
  // The total may be spread over several blocks, so XmsAlloc can still refuse a size that fits in
  // it.
  return total;
}

uint16_t XmsAlloc(uint16_t kb) {
  xms::Registers r{};
  r.DX = kb;
  XmsCall(0x09, r);
  return r.AX == 0 ? 0 : r.DX;
}

void XmsFree(uint16_t handle) {
  xms::Registers r{};
  r.DX = handle;
  XmsCall(0x0A, r);
}

void XmsMove(uint16_t sourceHandle, uint64_t sourceOffset, uint16_t destHandle, uint64_t destOffset,
             uint32_t words) {
  // The record's length is in bytes, so 3 words become 6.
  xms::MoveRecord m{words * 2, sourceHandle, sourceOffset, destHandle, destOffset};
  xms::Registers r{};
  XmsCall(0x0B, r, &m);
}

std::string XmsErrorText(uint8_t code) {
  const char* text = "";
  switch (code) {
    case 0x80:
      text = "Fonction appelée inconnue.";
      break;
    case 0x81:
      text = "Ram disk VDISK détecté.";
      break;
    case 0x82:
      text = "Erreur sur canal d'adresses A20.";
      break;
    case 0x8E:
      text = "Erreur générale du pilote.";
      break;
    case 0x8F:
      text = "Erreur irratrapable.";
      break;
    case 0xA0:
      text = "Plus de mémoire étendue disponible.";
      break;
    case 0xA1:
      text = "Tous les Handles sont pris.";
      break;
    case 0xA2:
      text = "Identificateur invalide.";
      break;
    case 0xA3:
      text = "Identificateur source invalide.";
      break;
    case 0xA4:
      text = "Décalage source invalide.";
      break;
    case 0xA5:
      text = "Identificateur destination invalide.";
      break;
    case 0xA6:
      text = "Décalage destination invalide.";
      break;
    case 0xA7:
      text = "Longueur invalide pour fonction Move.";
      break;
    case 0xA8:
      text = "Recouvrement interdit.";
      break;
    case 0xA9:
      text = "Erreur de parité.";
      break;
    case 0xAA:
      text = "UMB pas bloqué.";
      break;
    case 0xAB:
      text = "UMB encore bloqué.";
      break;
    case 0xAC:
      text = "Débordement du compteur de blocage.";
      break;
    case 0xAD:
      text = "L'UMB ne peut pas être bloqué.";
      break;
    case 0xB0:
      text = "Plus petit UMB disponible.";
      break;
    case 0xB1:
      text = "Plus d'UMB disponible.";
      break;
    case 0xB2:
      text = "Adresse du segment UMB invalide.";
      break;
    default:
      break;
  }
  return cp437::FromUtf8(text);
}

XmsStream::XmsStream(const std::string& fileName) {
  auto file = std::make_unique<DosFileStream>(fileName, DosFileStream::OpenRead);
  if (file->OK()) {
    int32_t size = file->GetSize();
    // Leaves at least one spare byte: 1023 bytes take 1 KB, 1024 take 2 KB. Seek refuses a
    // position equal to the block size, so the spare byte keeps the end of the data reachable.
    uint32_t kb = uint32_t(size) / 1024 + 1;
    if (kb > 0xFFFF || XmsFreeKB() < kb) {
      Error(stInitError, eiNoXms);
    } else {
      XmsHandle = XmsAlloc(uint16_t(kb));
      // SizeKB is set only on success and before the copy, because Write and Seek check against
      // it.
      if (XmsError != 0 || XmsHandle == 0)
        Error(stError, XmsError);
      else
        SizeKB = uint16_t(kb);
    }
    if (OK()) {
      CopyFrom(*file, size);
      Seek(0);
    }
  }
  // An error already set on the stream is kept; otherwise the file's own error is passed on.
  if (OK() && !file->OK()) Error(stInitError, file->ErrorInfo);
}

XmsStream::~XmsStream() {
  if (XmsHandle != 0) XmsFree(XmsHandle);
}

std::string XmsStream::ErrorText() const {
  // With stError, ErrorInfo holds an XMS code; other statuses use the base texts.
  if (Status == stError) return "Erreur XMS. "_cp + XmsErrorText(uint8_t(ErrorInfo));
  return StreamBase::ErrorText();
}

bool XmsStream::Transfer(uint32_t offset, uint8_t* memory, uint16_t count, bool toBlock) {
  // A count of 5 moves 4 bytes as 2 words and leaves one for the code below.
  uint16_t even = uint16_t(count & ~1u);
  if (even != 0) {
    if (toBlock)
      XmsMove(0, Address(memory), XmsHandle, offset, even / 2);
    else
      XmsMove(XmsHandle, offset, 0, Address(memory), even / 2);
    if (XmsError != 0) return false;
  }
  if (even == count) return true;
  // The odd byte: a whole word around it, inside the block, read and for a write put back.
  uint32_t at = offset + even;
  // The word may not cross the end of the block: with 1 KB and at = 1023, word is 1022 and the
  // byte is pair[1]. Elsewhere it is pair[0].
  uint32_t word = std::min<uint32_t>(at, uint32_t(SizeKB) * 1024 - 2);
  uint8_t pair[2];
  XmsMove(XmsHandle, word, 0, Address(pair), 1);
  if (XmsError != 0) return false;
  if (!toBlock) {
    memory[even] = pair[at - word];
    return true;
  }
  // Only this byte changes; its neighbour goes back as it was read.
  pair[at - word] = memory[even];
  XmsMove(0, Address(pair), XmsHandle, word, 1);
  return XmsError == 0;
}

void XmsStream::Read(void* buffer, uint16_t count) {
  if (Status != stOk) return;
  uint8_t* out = static_cast<uint8_t*>(buffer);
  // Seek may leave DataPos beyond DataSize, hence the test before subtracting. With 10 bytes of
  // data, position 8 and count 5, n is 2 and three zeros follow, without an error.
  uint16_t n = uint16_t(std::min<uint32_t>(count, DataSize > DataPos ? DataSize - DataPos : 0));
  std::memset(out + n, 0, count - n);
  if (n == 0) {
    if (count > 0) Error(stReadError, eiOutOfBounds);
    return;
  }
  if (!Transfer(DataPos, out, n, false)) {
    Error(stError, XmsError);
    return;
  }
  DataPos += n;
}

void XmsStream::Write(const void* buffer, uint16_t count) {
  if (Status != stOk || count == 0) return;
  // The limit is the block, not the data, and the 64-bit sum cannot wrap.
  if (uint64_t(DataPos) + count > uint64_t(SizeKB) * 1024) {
    Error(stError, 0xA7);
    return;
  }
  if (!Transfer(DataPos, static_cast<uint8_t*>(const_cast<void*>(buffer)), count, true)) {
    Error(stError, XmsError);
    return;
  }
  DataPos += count;
  // Overwriting earlier bytes leaves the size alone; only a write ending past the data extends it.
  if (DataSize < DataPos) DataSize = DataPos;
}

void XmsStream::Seek(int32_t pos) {
  if (Status != stOk) return;
  if (pos < 0) pos = 0;
  if (uint32_t(pos) >= uint32_t(SizeKB) * 1024) {
    Error(stError, 0xA7);
    return;
  }
  DataPos = uint32_t(pos);
}
