// DOS file and directory services on the host. Names are code page 437 (as they come from
// programs and teachers' files) and are converted to UTF-8 for the host; "\" is a separator too,
// and a name missing as written is matched case-insensitively, part by part. Paths are never cut
// to DOS lengths. Only regular files open as files. Sizes and positions are 64-bit. Every call
// returns a DOS error code, 0 = done.
#pragma once

#include <cstdint>
#include <string>

namespace dos {

enum : uint16_t {
  kOk = 0,
  kFunctionInvalid = 1,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpen = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kInsufficientMemory = 8,
  kInvalidAccess = 12,
  kInvalidData = 13,
  kNoMoreFiles = 18,
  kWriteProtected = 19,
  kNotReady = 21,
  kSeekError = 25,
  kWriteFault = 29,
  kReadFault = 30,
  kGeneralFailure = 31
};

// Attributes.
enum : uint8_t {
  faReadOnly = 0x01,
  faHidden = 0x02,
  faSysFile = 0x04,
  faVolumeID = 0x08,
  faDirectory = 0x10,
  faArchive = 0x20,
  faAnyFile = 0x3F
};

enum OpenMode : uint8_t { kRead = 0, kWrite = 1, kReadWrite = 2 };
enum SeekFrom : uint8_t { kFromStart = 0, kFromCurrent = 1, kFromEnd = 2 };
// kNoLinks: a name that is a symbolic link (dangling or not) opens and creates nothing; it
// fails with kPathNotFound. For files that must stay where they are named (score files).
enum Links : uint8_t { kFollowLinks = 0, kNoLinks = 1 };
enum LockMode : uint8_t { kExclusive = 0, kShared = 1 };

using Handle = uint16_t;  // 0 = none

uint16_t Open(const std::string& name, OpenMode mode, Handle& h, Links links = kFollowLinks);
// Truncates an existing file.
uint16_t Create(const std::string& name, Handle& h, Links links = kFollowLinks);
// For reading and writing, created empty when missing; an existing file keeps its bytes.
uint16_t OpenOrCreate(const std::string& name, Handle& h, Links links = kFollowLinks);
uint16_t Close(Handle h);
uint16_t Read(Handle h, void* buffer, uint32_t count, uint32_t& got);
uint16_t Write(Handle h, const void* buffer, uint32_t count, uint32_t& written);
uint16_t Seek(Handle h, int64_t offset, SeekFrom from, uint64_t& position);
uint16_t Truncate(Handle h);  // cut at the current position
// Advisory lock of the whole file, waiting for it (score files): readers share it, a writer
// holds it alone.
uint16_t Lock(Handle h, LockMode mode = kExclusive);
uint16_t Unlock(Handle h);
uint16_t GetFileTime(Handle h, uint32_t& packed);  // DOS packed date << 16 | time

// The host path a DOS name resolves to (case-insensitive match of each existing part).
std::string HostPath(const std::string& name);
// A full DOS-style path (CP437) of a name: current directory filled in, "." and ".." resolved.
// Separators come back as "/".
std::string FullPath(const std::string& name);
bool FileExists(const std::string& name);  // a regular file
bool DirExists(const std::string& name);
uint16_t GetAttr(const std::string& name, uint8_t& attr);
uint16_t GetTime(const std::string& name, uint32_t& packed);
std::string CurrentDir();  // with a trailing "/"
uint16_t Erase(const std::string& name);

// Find first / next over one folder with a DOS mask ("*.*", "*.AIR", "EXO?.AIR"),
// case-insensitive, never listing "."; ".." is listed except at the root.
struct SearchRec {
  uint8_t Attr = 0;
  uint32_t Time = 0;
  uint64_t Size = 0;
  std::string Name;  // CP437
  // private
  void* state = nullptr;
  SearchRec() = default;
  SearchRec(const SearchRec&) = delete;
  SearchRec& operator=(const SearchRec&) = delete;
  ~SearchRec();
};
uint16_t FindFirst(const std::string& pathMask, uint8_t attr, SearchRec& rec);
uint16_t FindNext(SearchRec& rec);
bool MatchMask(const std::string& name, const std::string& mask);

// Packed DOS date and time of a host time (local time).
uint32_t PackTime(int year, int month, int day, int hour, int minute, int second);

// The running program's full path (from the executable itself, not argv[0]).
std::string ProgramPath();
// Test harnesses that run a program's application inside a test executable name the program it
// stands for (build/bin/aire); "" goes back to the executable itself.
void SetProgramPath(const std::string& path);

}  // namespace dos
