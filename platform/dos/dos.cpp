/*
 * Carries out DOS file calls on the host's files. Names pass through HostPath, and an empty result
 * is reported as a missing path or file. Open, OpenOrCreate and Create all end in OpenHost, which
 * enters the host descriptor in the handles table; the calls that take a handle find it there
 * through Fd until Close removes it. Most calls return kOk or a DOS error code, translated from
 * errno, and give their results through reference parameters.
 */
#include "platform/dos/dos.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>
#include <map>

#include "platform/dos/dos_internal.h"

namespace dos {

using detail::AttrOf;
using detail::PackHost;
using detail::Stat;

namespace {

// The table owns its descriptors: each stays open from Register until Close.
std::map<Handle, int> handles;      // DOS handle -> host descriptor
constexpr Handle kFirstHandle = 5;  // 0-4 are DOS's own devices
constexpr size_t kMaxOpen = 250;

// Callers pass a fallback to name the kind of fault, such as a read fault, when errno is not in
// the list.
uint16_t FromErrno(int e, uint16_t fallback = kGeneralFailure) {
  switch (e) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
      return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST:
    case ETXTBSY:
      return kAccessDenied;
    case EMFILE:
    case ENFILE:
      return kTooManyOpen;
    case EBADF:
      return kInvalidHandle;
    case ENOMEM:
      return kInsufficientMemory;
    case EROFS:
      return kWriteProtected;
    case EINVAL:
      return kInvalidAccess;
    case ENOSPC:
    case EFBIG:
      return kWriteFault;
    default:
      return fallback;
  }
}

}  // namespace

namespace detail {

bool Stat(const std::string& host, struct stat& st) {
  return ::stat(host.c_str(), &st) == 0;
}

uint32_t PackHost(time_t t) {
  struct tm tm;
  if (!localtime_r(&t, &tm)) return PackTime(1980, 1, 1, 0, 0, 0);
  return PackTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

uint8_t AttrOf(const std::string& host, const std::string& base, const struct stat& st) {
  uint8_t a = 0;
  if (S_ISDIR(st.st_mode))
    a |= faDirectory;
  else
    a |= faArchive;
  // Asks whether this user can really write, rather than reading the mode bits, so a file on a
  // read-only mount also counts as read-only.
  if (access(host.c_str(), W_OK) != 0) a |= faReadOnly;
  if (!base.empty() && base[0] == '.' && base != "." && base != "..") a |= faHidden;
  return a;
}

}  // namespace detail

namespace {

// The error of a name that could not be found: the folder missing is "path not found".
uint16_t Missing(const std::string& host) {
  size_t slash = host.find_last_of('/');
  // Without a folder part, or directly under the root, only the file itself can be missing. For
  // "a/b/c.txt" the folder "a/b" is looked up to choose between the two errors.
  if (slash == std::string::npos || slash == 0) return kFileNotFound;
  struct stat st;
  std::string dir = host.substr(0, slash);
  if (!Stat(dir, st) || !S_ISDIR(st.st_mode)) return kPathNotFound;
  return kFileNotFound;
}

int Fd(Handle h) {
  auto it = handles.find(h);
  return it == handles.end() ? -1 : it->second;
}

// Takes the lowest free handle from 5 up, so closed numbers are used again. It gives 0 when the
// table is full, and the caller still owns fd then.
Handle Register(int fd) {
  if (handles.size() >= kMaxOpen) return 0;
  Handle h = kFirstHandle;
  while (handles.count(h)) ++h;
  handles[h] = fd;
  return h;
}

int LinkFlag(Links links) {
  // O_NOFOLLOW refuses a link only as the last part of the path; links among the folders are still
  // followed. The refusal arrives as ELOOP and becomes "path not found".
  return links == kNoLinks ? O_NOFOLLOW : 0;
}

// Opens a regular file only: a folder, a FIFO or a device named like a data file is "not
// found", and O_NONBLOCK keeps a FIFO from hanging the open.
uint16_t OpenHost(const std::string& host, int flags, Handle& h) {
  int fd = ::open(host.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) {
    if (errno == ENOENT) return Missing(host);
    // The host refuses a folder here only when it is opened for writing. Opened for reading, a
    // folder gets a descriptor and is turned away by the S_ISREG test below.
    if (errno == EISDIR) return (flags & O_CREAT) ? kAccessDenied : kFileNotFound;
    return FromErrno(errno);
  }
  struct stat st;
  // Checks the open descriptor rather than the name, so the file tested is the very one that will
  // be used.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return (flags & O_CREAT) ? kAccessDenied : kFileNotFound;
  }
  // O_NONBLOCK was needed only for the open itself; later reads and writes use the ordinary
  // blocking mode.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  h = Register(fd);
  if (!h) {
    ::close(fd);
    return kTooManyOpen;
  }
  return kOk;
}

}  // namespace

uint16_t Open(const std::string& name, OpenMode mode, Handle& h, Links links) {
  h = 0;
  std::string host = HostPath(name);
  if (host.empty()) return kPathNotFound;
  // Only the access bits count: sharing bits (40h and the like) mean nothing here.
  int how = mode & 7;
  // -1 marks a bad mode because O_RDONLY is itself 0. Mode 42h, for example, is reduced to 2
  // before this choice.
  int flags = how == kRead ? O_RDONLY : how == kWrite ? O_WRONLY : how == kReadWrite ? O_RDWR : -1;
  if (flags < 0) return kInvalidAccess;
  return OpenHost(host, flags | LinkFlag(links), h);
}

// An existing file keeps its contents; Create builds on this and empties it.
uint16_t OpenOrCreate(const std::string& name, Handle& h, Links links) {
  h = 0;
  std::string host = HostPath(name);
  if (host.empty() || host.back() == '/') return kPathNotFound;
  return OpenHost(host, O_RDWR | O_CREAT | LinkFlag(links), h);
}

uint16_t Create(const std::string& name, Handle& h, Links links) {
  uint16_t e = OpenOrCreate(name, h, links);
  if (e) return e;
  // The file is emptied only after OpenHost has accepted it as a regular file.
  if (ftruncate(handles[h], 0) != 0) {
    // errno is translated before Close, which may overwrite it.
    uint16_t err = FromErrno(errno, kAccessDenied);
    Close(h);
    h = 0;
    return err;
  }
  return kOk;
}

uint16_t Close(Handle h) {
  int fd = Fd(h);
  if (fd < 0) return kInvalidHandle;
  // The entry goes first, so the handle is invalid afterwards even if the host's close reports an
  // error. A second try must not close a descriptor number the host has given out again.
  handles.erase(h);
  return ::close(fd) == 0 ? uint16_t(kOk) : FromErrno(errno);
}

uint16_t Read(Handle h, void* buffer, uint32_t count, uint32_t& got) {
  got = 0;
  int fd = Fd(h);
  if (fd < 0) return kInvalidHandle;
  auto* p = static_cast<uint8_t*>(buffer);
  // The host may deliver less than asked, so the loop goes on until the count is met or the file
  // ends. With kOk, got < count therefore means end of file; after an error, got tells how much
  // arrived before it.
  while (got < count) {
    ssize_t n = ::read(fd, p + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    // Fd has found the handle, so EBADF here means it was not opened for reading.
    if (n < 0) return errno == EBADF ? uint16_t(kAccessDenied) : FromErrno(errno, kReadFault);
    if (n == 0) break;
    got += uint32_t(n);
  }
  return kOk;
}

uint16_t Write(Handle h, const void* buffer, uint32_t count, uint32_t& written) {
  written = 0;
  int fd = Fd(h);
  if (fd < 0) return kInvalidHandle;
  auto* p = static_cast<const uint8_t*>(buffer);
  while (written < count) {
    ssize_t n = ::write(fd, p + written, count - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno == EBADF ? uint16_t(kAccessDenied) : FromErrno(errno, kWriteFault);
    // Without this, a host that keeps accepting 0 bytes would hold the loop forever.
    if (n == 0) return kWriteFault;
    written += uint32_t(n);
  }
  return kOk;
}

uint16_t Seek(Handle h, int64_t offset, SeekFrom from, uint64_t& position) {
  int fd = Fd(h);
  if (fd < 0) return kInvalidHandle;
  if (from > kFromEnd) return kFunctionInvalid;
  // Finding the end of the file moves the position, so the old one is kept to be put back when the
  // target is refused.
  off_t cur = lseek(fd, 0, SEEK_CUR);
  off_t base = from == kFromStart ? 0 : from == kFromCurrent ? cur : lseek(fd, 0, SEEK_END);
  if (cur < 0 || base < 0) return kSeekError;
  // Tested before the addition, because signed overflow is undefined.
  if (offset > 0 && base > INT64_MAX - offset) return kSeekError;
  int64_t target = int64_t(base) + offset;
  // In a file of 100 bytes, -150 from the end gives -50: an error, with the position put back. A
  // target past the end is allowed.
  if (target < 0) {
    lseek(fd, cur, SEEK_SET);
    return kSeekError;
  }
  off_t r = lseek(fd, off_t(target), SEEK_SET);
  if (r < 0) {
    lseek(fd, cur, SEEK_SET);
    return kSeekError;
  }
  position = uint64_t(r);
  return kOk;
}

uint16_t Truncate(Handle h) {
  int fd = Fd(h);
  if (fd < 0) return kInvalidHandle;
  off_t cur = lseek(fd, 0, SEEK_CUR);
  if (cur < 0) return kSeekError;
  // Cuts the file at the current position, or extends it with zeros when the position lies past
  // the end. EINVAL and EBADF both point to a handle not open for writing.
  if (ftruncate(fd, cur) != 0)
    return errno == EINVAL || errno == EBADF ? uint16_t(kAccessDenied)
                                             : FromErrno(errno, kWriteFault);
  return kOk;
}

uint16_t Lock(Handle h, LockMode mode) {
  int fd = Fd(h);
  if (fd < 0) return kInvalidHandle;
  // Waits until the lock is free, trying again after a signal. The lock covers the whole file and
  // belongs to one open of it, so a second handle from another Open of the same file waits even in
  // the same program. Closing the handle releases it.
  while (flock(fd, mode == kShared ? LOCK_SH : LOCK_EX) != 0) {
    if (errno != EINTR) return FromErrno(errno);
  }
  return kOk;
}

uint16_t Unlock(Handle h) {
  int fd = Fd(h);
  if (fd < 0) return kInvalidHandle;
  return flock(fd, LOCK_UN) == 0 ? uint16_t(kOk) : FromErrno(errno);
}

uint16_t GetFileTime(Handle h, uint32_t& packed) {
  int fd = Fd(h);
  if (fd < 0) return kInvalidHandle;
  struct stat st;
  if (fstat(fd, &st) != 0) return FromErrno(errno);
  packed = PackHost(st.st_mtime);
  return kOk;
}

bool FileExists(const std::string& name) {
  struct stat st;
  std::string host = HostPath(name);
  return !host.empty() && Stat(host, st) && S_ISREG(st.st_mode);
}

bool DirExists(const std::string& name) {
  struct stat st;
  std::string host = HostPath(name);
  return !host.empty() && Stat(host, st) && S_ISDIR(st.st_mode);
}

uint16_t GetAttr(const std::string& name, uint8_t& attr) {
  attr = 0;
  std::string host = HostPath(name);
  if (host.empty()) return kPathNotFound;
  struct stat st;
  if (!Stat(host, st)) return errno == ENOENT ? Missing(host) : FromErrno(errno);
  if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return kFileNotFound;
  std::string base = host;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  // A trailing slash is gone by now, so "a/.b/" gives ".b" and counts as hidden. Without any
  // slash, npos + 1 is 0 and the whole name is kept; for the root the name is empty.
  base = base.substr(base.find_last_of('/') + 1);
  attr = AttrOf(host, base, st);
  return kOk;
}

uint16_t GetTime(const std::string& name, uint32_t& packed) {
  packed = 0;
  std::string host = HostPath(name);
  if (host.empty()) return kPathNotFound;
  struct stat st;
  if (!Stat(host, st)) return errno == ENOENT ? Missing(host) : FromErrno(errno);
  packed = PackHost(st.st_mtime);
  return kOk;
}

uint16_t Erase(const std::string& name) {
  std::string host = HostPath(name);
  if (host.empty()) return kPathNotFound;
  struct stat st;
  // lstat looks at a link itself, so the link is erased and not its target, even when the target
  // no longer exists.
  if (lstat(host.c_str(), &st) != 0) return errno == ENOENT ? Missing(host) : FromErrno(errno);
  if (S_ISDIR(st.st_mode)) return kAccessDenied;
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return kFileNotFound;
  return ::unlink(host.c_str()) == 0 ? uint16_t(kOk) : FromErrno(errno);
}

uint32_t PackTime(int year, int month, int day, int hour, int minute, int second) {
  // The packed form holds 1980 to 2107; dates outside are held at the nearest end.
  if (year < 1980) return uint32_t((0 << 9 | 1 << 5 | 1)) << 16;
  // The latest time that fits is 23:59:58, since seconds are stored halved.
  if (year > 2107) return uint32_t(127 << 9 | 12 << 5 | 31) << 16 | (23 << 11 | 59 << 5 | 29);
  uint32_t date = uint32_t((year - 1980) << 9 | month << 5 | day);
  // 13:45:31 packs to 6DAFh and reads back as 13:45:30. With the date in the high half, packed
  // values compare in order of time.
  uint32_t time = uint32_t(hour << 11 | minute << 5 | second / 2);
  return date << 16 | time;
}

namespace {
std::string programPathOverride;
}

void SetProgramPath(const std::string& path) {
  // An empty path removes the override, and ProgramPath asks the system again.
  programPathOverride = path;
}

std::string ProgramPath() {
  if (!programPathOverride.empty()) return programPathOverride;
  char buf[PATH_MAX];
  // readlink writes no end mark, so one byte is kept back for the zero added below.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  buf[n] = 0;
  return detail::PathToCp(buf);
}

}  // namespace dos
