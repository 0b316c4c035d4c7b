// Extended memory through the XMS driver, and XmsStream: a stream whose bytes live in one block
// of extended memory, filled at construction with a whole file.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/streams.h"
#include "platform/bios/xms.h"

// Module state: the driver was found; the error code of the last call (0: none).
extern bool XmsEntry;
extern uint8_t XmsError;

void ResetXmsDriver();  // module start-up: the driver is looked for again
void XmsCall(uint8_t function, xms::Registers& regs, const xms::MoveRecord* move = nullptr);
bool XmsPresent();  // asks the driver's presence once per run when it is found
void XmsQueryFree(uint16_t& largest, uint16_t& total);  // in KB
uint16_t XmsFreeKB();                                   // 0 without a driver
uint16_t XmsAlloc(uint16_t kb);                         // the handle, 0 on failure
void XmsFree(uint16_t handle);
// Handle 0 addresses conventional memory: the offset is then a pointer.
void XmsMove(uint16_t sourceHandle, uint64_t sourceOffset, uint16_t destHandle, uint64_t destOffset,
             uint32_t words);
std::string XmsErrorText(uint8_t code);

class XmsStream : public StreamBase {
 public:
  explicit XmsStream(const std::string& fileName);
  ~XmsStream() override;

  std::string ErrorText() const override;
  int32_t GetPos() override { return int32_t(DataPos); }
  int32_t GetSize() override { return int32_t(DataSize); }
  // Exactly count bytes; those past the data arrive as zeros, and a read that finds no byte at
  // all sets Status 2.
  void Read(void* buffer, uint16_t count) override;
  void Seek(int32_t pos) override;  // at or past the block: Status 5, A7h
  void Truncate() override { DataSize = DataPos; }
  void Write(const void* buffer, uint16_t count) override;

  uint16_t XmsHandle = 0;
  uint16_t SizeKB = 0;
  uint32_t DataSize = 0;
  uint32_t DataPos = 0;

 private:
  // Moves count bytes between the block at offset and memory; the driver moves whole words,
  // so an odd last byte goes through a word of our own.
  bool Transfer(uint32_t offset, uint8_t* memory, uint16_t count, bool toBlock);
};
