#include "platform/bios/ports.h"

#include "platform/backend/backend.h"
#include "platform/graph/framebuffer.h"

namespace bios {

namespace {

constexpr uint32_t kTimerHz = 1193181;

struct Ports {
  uint8_t port61 = 0;
  uint16_t divisor = 0;  // channel 2's reload value; 0 stands for 65536
  bool lowNext = true;   // channel 2 takes its low byte next
  uint8_t lowByte = 0;
  unsigned sounding = 0;  // what the backend was last told
  uint8_t crtIndex = 0;
  uint8_t crt[32] = {};
  uint8_t retrace = 0;
  bool programmed = false;  // channel 2 got a whole divisor at least once
  // The gate just opened: SpeakerOn follows with a mode byte and a new divisor, so the old
  // pitch is not sounded unless something else comes first.
  bool opening = false;
  std::vector<PortWrite> log;
};
Ports p;

// The speaker sounds when both the timer gate (bit 0) and the speaker data (bit 1) are on.
void UpdateTone() {
  unsigned hz = 0;
  if (p.opening) return;
  if ((p.port61 & 3) == 3 && p.programmed) hz = kTimerHz / (p.divisor ? p.divisor : 65536u);
  if (hz == p.sounding) return;
  p.sounding = hz;
  platform::CurrentBackend().Tone(hz);
}

}  // namespace

void OutPort(uint16_t port, uint8_t value) {
  // Bounded: a long game shakes and beeps many times.
  if (p.log.size() >= 65536) p.log.erase(p.log.begin(), p.log.begin() + 32768);
  p.log.push_back({port, value});
  if (p.opening && port != 0x43 && port != 0x42) {
    p.opening = false;
    UpdateTone();
  }
  switch (port) {
    case 0x43:
      // Only channel 2 (the speaker's) matters; a mode byte restarts its low-high sequence.
      if ((value >> 6) == 2) p.lowNext = true;
      break;
    case 0x42:
      if (p.lowNext) {
        p.lowByte = value;
        p.lowNext = false;
      } else {
        p.divisor = uint16_t(value << 8 | p.lowByte);
        p.lowNext = true;
        p.programmed = true;
        p.opening = false;
        UpdateTone();
      }
      break;
    case 0x61: {
      bool wasOn = (p.port61 & 3) == 3;
      p.port61 = value;
      if (!wasOn && (value & 3) == 3)
        p.opening = true;
      else
        p.opening = false;
      UpdateTone();
      break;
    }
    case 0x3D4:
      p.crtIndex = value & 31;
      break;
    case 0x3D5:
      p.crt[p.crtIndex] = value;
      // Start address, high (0Ch) and low (0Dh) byte: the screen shake.
      if (p.crtIndex == 0x0C || p.crtIndex == 0x0D)
        gfx::SetDisplayStart(uint32_t(p.crt[0x0C]) << 8 | p.crt[0x0D]);
      break;
    default:
      break;
  }
}

uint8_t InPort(uint16_t port) {
  if (p.opening && port != 0x61) {
    p.opening = false;
    UpdateTone();
  }
  switch (port) {
    case 0x61:
      return p.port61;
    case 0x3D4:
      return p.crtIndex;
    case 0x3D5:
      return p.crt[p.crtIndex];
    case 0x3DA:
      // Input status: the vertical retrace bit toggles so that waits for it end.
      p.retrace ^= 0x09;
      return p.retrace;
    default:
      return 0xFF;
  }
}

void SettlePorts() {
  if (!p.opening) return;
  p.opening = false;
  UpdateTone();
}

const std::vector<PortWrite>& PortLog() {
  return p.log;
}

void ClearPortLog() {
  p.log.clear();
}

uint8_t PrinterStatus() {
  return kPrinterNotReady;
}

bool PrinterWrite(const std::string&) {
  return false;
}

}  // namespace bios
