// A small stream family with a sticky status and French error texts: StreamBase, DosFileStream
// over a DOS file handle, and BufferedStream, a read and write window over a stream it owns.
// Positions and sizes are 32-bit, counts of one transfer 16-bit. Reads never hand out bytes
// the stream does not hold: what lies past the end arrives as zeros.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/dos/dos.h"

// Status values.
enum : uint16_t { stOk = 0, stInitError = 1, stReadError = 2, stWriteError = 3, stError = 5 };
// ErrorInfo values of our own (other values are DOS or XMS codes).
enum : uint16_t { eiNoXms = 4092, eiOutOfBounds = 4094, eiNoMemory = 4095 };

class StreamBase {
 public:
  StreamBase() = default;
  virtual ~StreamBase() = default;
  StreamBase(const StreamBase&) = delete;
  StreamBase& operator=(const StreamBase&) = delete;

  // Records the first error only. The constructors of the family call it too: an override is
  // not reached from a constructor.
  virtual void Error(uint16_t code, uint16_t info);
  virtual void Flush() {}
  // Texts end with a blank so that they can be joined.
  virtual std::string ErrorText() const;
  virtual int32_t GetPos() { return 0; }
  virtual int32_t GetSize() { return 0; }
  virtual bool OK() const { return Status == stOk; }
  virtual void Read(void* buffer, uint16_t count);
  virtual void Seek(int32_t) {}
  virtual void Truncate() {}
  virtual void Write(const void*, uint16_t) {}
  // Copies count bytes from the source's position, at most 2048 at a time; stops at the end of
  // the source. A failing source passes its error on.
  void CopyFrom(StreamBase& source, int32_t count);

  uint16_t Status = stOk;
  uint16_t ErrorInfo = 0;
};

// The French text of a DOS error code; "" for 14 and above 31.
std::string DosErrorText(uint16_t code);

class DosFileStream : public StreamBase {
 public:
  enum : uint16_t { OpenRead = 0x3D00, OpenWrite = 0x3D01, OpenReadWrite = 0x3D02 };

  DosFileStream(const std::string& fileName, uint16_t openMode);
  ~DosFileStream() override;

  std::string ErrorText() const override;
  int32_t GetPos() override;                         // -1 after an error
  int32_t GetSize() override;                        // 0 after an error
  void Read(void* buffer, uint16_t count) override;  // a short read is no error
  void Seek(int32_t pos) override;                   // clamped to 0..size
  void Truncate() override;
  void Write(const void* buffer, uint16_t count) override;

  dos::Handle Handle = 0;
  // The parts of the file's full path, in capitals (a to z only).
  std::string Dir, Name, Ext;
};

class BufferedStream : public StreamBase {
 public:
  // Takes the source over, even when the buffer cannot be had (Status 1, 4095).
  BufferedStream(std::unique_ptr<StreamBase> source, uint16_t bufferSize);
  // Writes back what is still buffered, in this class's own way: an override of Flush is not
  // reached from here.
  ~BufferedStream() override;

  bool OK() const override;
  std::string ErrorText() const override;
  void Flush() override;
  int32_t GetPos() override { return int32_t(BufStart + BufPos); }
  int32_t GetSize() override;
  // Zeros after the end of the source; a read that finds no byte at all also sets Status 2.
  void Read(void* buffer, uint16_t count) override;
  void Seek(int32_t pos) override;  // clamped to the source
  void Truncate() override;
  void Write(const void* buffer, uint16_t count) override;
  virtual void FillBuffer(int32_t pos);

  std::unique_ptr<uint8_t[]> Buffer;
  uint16_t BufferSize = 0;
  uint16_t BufPos = 0;
  uint16_t BufLen = 0;
  uint32_t BufStart = 0;
  bool Dirty = false;
  std::unique_ptr<StreamBase> Source;
};
