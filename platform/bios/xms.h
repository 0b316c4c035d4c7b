// A simulated XMS driver in memory, answering the calls of the published XMS driver interface.
#pragma once

#include <cstdint>

namespace xms {

struct Registers {
  uint16_t AX, BX, DX, SI, DS;
};

bool DriverPresent();  // the multiplex interrupt's answer
// Calls the driver with AH = function; registers in and out. Move (0Bh) takes its move record
// from `move` (handle 0 addresses conventional memory by pointer).
struct MoveRecord {
  uint32_t Length;
  uint16_t SourceHandle;
  uint64_t SourceOffset;  // a pointer when the handle is 0
  uint16_t DestHandle;
  uint64_t DestOffset;
};
void Call(uint8_t function, Registers& regs, const MoveRecord* move = nullptr);
void SetTotalKB(uint32_t kb);  // tests: how much extended memory there is

}  // namespace xms
