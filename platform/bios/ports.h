// The I/O ports the suite programs: the timer (40h-43h) and speaker gate (61h), the CRT
// controller (3D4h/3D5h, start address for the screen shake) and the printer port LPT1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bios {

void OutPort(uint16_t port, uint8_t value);
uint8_t InPort(uint16_t port);

// Applies what the ports were told before the program waits (the clock's waits call it).
void SettlePorts();

// Every OutPort in order (the most recent ones), for tests of what a routine programs.
struct PortWrite {
  uint16_t port;
  uint8_t value;
};
const std::vector<PortWrite>& PortLog();
void ClearPortLog();

// LPT1: no printer is ever ready here.
constexpr uint8_t kPrinterNotReady = 0x08;
uint8_t PrinterStatus();
bool PrinterWrite(const std::string& bytes);

}  // namespace bios
