#include "platform/dos/dos.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <map>
#include <vector>

#include "platform/cp437.h"

namespace dos {

namespace {

std::map<Handle, int> handles;  // DOS handle -> host descriptor
constexpr Handle kFirstHandle = 5;  // 0-4 are DOS's own devices
constexpr size_t kMaxOpen = 250;

uint16_t FromErrno(int e, uint16_t fallback = kGeneralFailure) {
  switch (e) {
    case ENOENT: case ENXIO: case ENODEV: return kFileNotFound;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return kPathNotFound;
    case EACCES: case EPERM: case EISDIR: case EEXIST: case ETXTBSY: return kAccessDenied;
    case EMFILE: case ENFILE: return kTooManyOpen;
    case EBADF: return kInvalidHandle;
    case ENOMEM: return kInsufficientMemory;
    case EROFS: return kWriteProtected;
    case EINVAL: return kInvalidAccess;
    case ENOSPC: case EFBIG: return kWriteFault;
    default: return fallback;
  }
}

// Case folding of names: ASCII and the Latin-1 capitals (É and é name the same file).
char32_t Fold(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    char32_t u = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n && i + k < s.size(); ++k) u = u << 6 | (s[i + k] & 0x3F);
    out.push_back(Fold(u));
    i += n;
  }
  return out;
}

bool SameName(const std::string& a, const std::string& b) { return Decode(a) == Decode(b); }

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool ValidUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    char32_t u = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
      unsigned char t = s[i + k];
      if ((t & 0xC0) != 0x80) return false;
      u = u << 6 | (t & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (u < kLeast[n] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

// Bytes 80h-FFh of a host name that is not UTF-8 (an old disk's Latin-1) as CP437 bytes: the
// Latin-1 character's CP437 form where it has one (E9 é -> 82h), and the Latin-1 characters
// without one paired in order with the CP437 bytes no Latin-1 character takes. A one-to-one
// map, so two such names never list alike.
struct Latin1Map {
  unsigned char to[256];
  Latin1Map() {
    bool taken[256] = {};
    bool done[256] = {};
    for (int b = 0; b < 0x80; ++b) to[b] = static_cast<unsigned char>(b);
    for (int b = 0x80; b < 0x100; ++b) {
      int c = cp437::FromUnicode(char32_t(b));
      if (c >= 0x80 && c < 0x100 && !taken[c]) {
        to[b] = static_cast<unsigned char>(c);
        taken[c] = done[b] = true;
      }
    }
    int free = 0x80;
    for (int b = 0x80; b < 0x100; ++b) {
      if (done[b]) continue;
      while (taken[free]) ++free;
      to[b] = static_cast<unsigned char>(free);
      taken[free] = true;
    }
  }
};

// The CP437 form of one host name part, as listed and as matched when resolving a name.
std::string PartToCp(const std::string& part) {
  if (ValidUtf8(part)) return cp437::FromUtf8(part);
  static const Latin1Map map;
  std::string out = part;
  for (char& c : out) c = static_cast<char>(map.to[static_cast<unsigned char>(c)]);
  return out;
}

// A whole host path, part by part (a UTF-8 folder may hold a Latin-1 file).
std::string PathToCp(const std::string& path) {
  std::string out, part;
  for (char c : path) {
    if (c == '/') {
      out += PartToCp(part) + '/';
      part.clear();
    } else {
      part += c;
    }
  }
  return out + PartToCp(part);
}

// Whether a folder entry answers to a part of a DOS name (as UTF-8): by its own letters, or by
// the CP437 form it is listed under, so that every listed name opens again.
bool EntryMatches(const std::string& entry, const std::string& part) {
  return SameName(entry, part) || SameName(cp437::ToUtf8(PartToCp(entry)), part);
}

std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (c == '/') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

// A DOS name in code page 437 with either separator, as a UTF-8 name with "/". A drive letter
// other than C: names a drive that does not exist here: false.
bool ToHost(const std::string& name, std::string& host) {
  std::string s = name;
  if (s.size() >= 2 && s[1] == ':' && ((s[0] | 0x20) >= 'a' && (s[0] | 0x20) <= 'z')) {
    if ((s[0] | 0x20) != 'c') return false;
    s.erase(0, 2);
  }
  host = cp437::ToUtf8(s);
  std::replace(host.begin(), host.end(), '\\', '/');
  return true;
}

bool Stat(const std::string& host, struct stat& st) { return ::stat(host.c_str(), &st) == 0; }

// The error of a name that could not be found: the folder missing is "path not found".
uint16_t Missing(const std::string& host) {
  size_t slash = host.find_last_of('/');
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

Handle Register(int fd) {
  if (handles.size() >= kMaxOpen) return 0;
  Handle h = kFirstHandle;
  while (handles.count(h)) ++h;
  handles[h] = fd;
  return h;
}

uint32_t PackHost(time_t t) {
  struct tm tm;
  if (!localtime_r(&t, &tm)) return PackTime(1980, 1, 1, 0, 0, 0);
  return PackTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

uint8_t AttrOf(const std::string& host, const std::string& base, const struct stat& st) {
  uint8_t a = 0;
  if (S_ISDIR(st.st_mode)) a |= faDirectory;
  else a |= faArchive;
  if (access(host.c_str(), W_OK) != 0) a |= faReadOnly;
  if (!base.empty() && base[0] == '.' && base != "." && base != "..") a |= faHidden;
  return a;
}

// Opens a regular file only: a folder, a FIFO or a device named like a data file is "not
// found", and O_NONBLOCK keeps a FIFO from hanging the open.
uint16_t OpenHost(const std::string& host, int flags, Handle& h) {
  int fd = ::open(host.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) {
    if (errno == ENOENT) return Missing(host);
    if (errno == EISDIR) return (flags & O_CREAT) ? kAccessDenied : kFileNotFound;
    return FromErrno(errno);
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return (flags & O_CREAT) ? kAccessDenied : kFileNotFound;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  h = Register(fd);
  if (!h) {
    ::close(fd);
    return kTooManyOpen;
  }
  return kOk;
}

struct Search {
  std::vector<std::string> names;  // host names
  std::string dir;                 // host folder with its "/"
  std::string mask;
  uint8_t attr = 0;
  size_t next = 0;
};

}  // namespace

std::string HostPath(const std::string& name) {
  std::string host;
  if (!ToHost(name, host) || host.empty()) return host;
  bool absolute = host[0] == '/';
  bool trailing = host.back() == '/';
  std::string cur = absolute ? "/" : "";
  std::vector<std::string> parts = Split(host);
  bool lost = false;  // once a part is missing, the rest is kept as written
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    std::string candidate = cur + part;
    struct stat st;
    if (!lost && part != "." && part != ".." && lstat(candidate.c_str(), &st) != 0) {
      std::string found;
      DIR* d = opendir(cur.empty() ? "." : cur.c_str());
      if (d) {
        while (dirent* e = readdir(d)) {
          std::string n = e->d_name;
          if (n != "." && n != ".." && EntryMatches(n, part) && (found.empty() || n < found)) found = n;
        }
        closedir(d);
      }
      if (found.empty()) lost = true;
      else candidate = cur + found;
    }
    cur = candidate;
    if (i + 1 < parts.size() || trailing) cur += '/';
  }
  if (parts.empty()) return absolute ? "/" : ".";
  return cur;
}

std::string FullPath(const std::string& name) {
  std::string s = name;
  std::replace(s.begin(), s.end(), '\\', '/');
  std::string drive;
  if (s.size() >= 2 && s[1] == ':' && ((s[0] | 0x20) >= 'a' && (s[0] | 0x20) <= 'z')) {
    if ((s[0] | 0x20) != 'c') drive = s.substr(0, 2);
    s.erase(0, 2);
  }
  if (s.empty() || s[0] != '/') s = (drive.empty() ? CurrentDir() : std::string("/")) + s;
  bool trailing = s.back() == '/';
  std::vector<std::string> out;
  for (const std::string& part : Split(s)) {
    if (part == ".") continue;
    if (part == "..") {
      if (!out.empty()) out.pop_back();
      continue;
    }
    out.push_back(part);
  }
  std::string r = drive + "/";
  for (size_t i = 0; i < out.size(); ++i) {
    r += out[i];
    if (i + 1 < out.size() || trailing) r += '/';
  }
  return r;
}

uint16_t Open(const std::string& name, OpenMode mode, Handle& h) {
  h = 0;
  std::string host = HostPath(name);
  if (host.empty()) return kPathNotFound;
  // Only the access bits count: sharing bits (40h and the like) mean nothing here.
  int how = mode & 7;
  int flags = how == kRead ? O_RDONLY : how == kWrite ? O_WRONLY : how == kReadWrite ? O_RDWR : -1;
  if (flags < 0) return kInvalidAccess;
  return OpenHost(host, flags, h);
}

uint16_t Create(const std::string& name, Handle& h) {
  h = 0;
  std::string host = HostPath(name);
  if (host.empty()) return kPathNotFound;
  if (host.back() == '/') return kPathNotFound;
  uint16_t e = OpenHost(host, O_RDWR | O_CREAT, h);
  if (e) return e;
  if (ftruncate(handles[h], 0) != 0) {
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
  handles.erase(h);
  return ::close(fd) == 0 ? uint16_t(kOk) : FromErrno(errno);
}

uint16_t Read(Handle h, void* buffer, uint32_t count, uint32_t& got) {
  got = 0;
  int fd = Fd(h);
  if (fd < 0) return kInvalidHandle;
  auto* p = static_cast<uint8_t*>(buffer);
  while (got < count) {
    ssize_t n = ::read(fd, p + got, count - got);
    if (n < 0 && errno == EINTR) continue;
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
    if (n == 0) return kWriteFault;
    written += uint32_t(n);
  }
  return kOk;
}

uint16_t Seek(Handle h, int64_t offset, SeekFrom from, uint32_t& position) {
  int fd = Fd(h);
  if (fd < 0) return kInvalidHandle;
  if (from > kFromEnd) return kFunctionInvalid;
  off_t cur = lseek(fd, 0, SEEK_CUR);
  off_t base = from == kFromStart ? 0 : from == kFromCurrent ? cur : lseek(fd, 0, SEEK_END);
  if (cur < 0 || base < 0) return kSeekError;
  int64_t target = int64_t(base) + offset;
  if (target < 0 || target > int64_t(UINT32_MAX)) {
    lseek(fd, cur, SEEK_SET);
    return kSeekError;
  }
  off_t r = lseek(fd, off_t(target), SEEK_SET);
  if (r < 0) return kSeekError;
  position = uint32_t(r);
  return kOk;
}

uint16_t Truncate(Handle h) {
  int fd = Fd(h);
  if (fd < 0) return kInvalidHandle;
  off_t cur = lseek(fd, 0, SEEK_CUR);
  if (cur < 0) return kSeekError;
  if (ftruncate(fd, cur) != 0) return errno == EINVAL || errno == EBADF ? uint16_t(kAccessDenied) : FromErrno(errno, kWriteFault);
  return kOk;
}

uint16_t Lock(Handle h) {
  int fd = Fd(h);
  if (fd < 0) return kInvalidHandle;
  while (flock(fd, LOCK_EX) != 0) {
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

std::string CurrentDir() {
  char buf[PATH_MAX];
  if (!getcwd(buf, sizeof buf)) return "/";
  std::string s = PathToCp(buf);
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

uint16_t Erase(const std::string& name) {
  std::string host = HostPath(name);
  if (host.empty()) return kPathNotFound;
  struct stat st;
  if (lstat(host.c_str(), &st) != 0) return errno == ENOENT ? Missing(host) : FromErrno(errno);
  if (S_ISDIR(st.st_mode)) return kAccessDenied;
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return kFileNotFound;
  return ::unlink(host.c_str()) == 0 ? uint16_t(kOk) : FromErrno(errno);
}

SearchRec::~SearchRec() { delete static_cast<Search*>(state); }

namespace {

// Fills rec with the next entry that passes the attribute rule: plain files always, folders,
// hidden and system entries only when asked for.
uint16_t Advance(SearchRec& rec) {
  auto* s = static_cast<Search*>(rec.state);
  if (!s) return kNoMoreFiles;
  while (s->next < s->names.size()) {
    const std::string& n = s->names[s->next++];
    std::string cpName = PartToCp(n);
    if (!MatchMask(cpName, s->mask)) continue;
    std::string host = s->dir + n;
    struct stat st;
    if (!Stat(host, st)) continue;
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) continue;
    uint8_t a = AttrOf(host, n, st);
    if ((a & (faDirectory | faHidden | faSysFile)) & ~s->attr) continue;
    if (s->attr == faVolumeID) continue;
    rec.Attr = a;
    rec.Time = PackHost(st.st_mtime);
    rec.Size = S_ISDIR(st.st_mode) ? 0 : uint32_t(std::min<off_t>(st.st_size, UINT32_MAX));
    rec.Name = cpName;
    return kOk;
  }
  return kNoMoreFiles;
}

}  // namespace

uint16_t FindFirst(const std::string& pathMask, uint8_t attr, SearchRec& rec) {
  delete static_cast<Search*>(rec.state);
  rec.state = nullptr;
  std::string pm = pathMask;
  std::replace(pm.begin(), pm.end(), '\\', '/');
  size_t cut = pm.find_last_of('/');
  if (cut == std::string::npos && pm.size() >= 2 && pm[1] == ':') cut = 1;
  std::string dirPart = cut == std::string::npos ? "" : pm.substr(0, cut + 1);
  std::string mask = cut == std::string::npos ? pm : pm.substr(cut + 1);
  if (mask.empty()) mask = "*.*";
  std::string hostDir = HostPath(dirPart.empty() ? "." : dirPart);
  if (hostDir.empty()) return kPathNotFound;
  if (hostDir.back() != '/') hostDir += '/';
  DIR* d = opendir(hostDir.c_str());
  if (!d) return kPathNotFound;
  auto* s = new Search;
  s->dir = hostDir;
  s->mask = mask;
  s->attr = attr;
  char real[PATH_MAX];
  bool root = realpath(hostDir.c_str(), real) && std::string(real) == "/";
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || (n == ".." && root)) continue;
    s->names.push_back(n);
  }
  closedir(d);
  // ".." first, then by name: a stable order, whatever the file system's.
  std::sort(s->names.begin(), s->names.end(), [](const std::string& a, const std::string& b) {
    if ((a == "..") != (b == "..")) return a == "..";
    return a < b;
  });
  rec.state = s;
  return Advance(rec);
}

uint16_t FindNext(SearchRec& rec) { return Advance(rec); }

namespace {

// One part of a name (base or extension) against the same part of a mask: "*" takes any run,
// "?" one character or none at the end of the part.
bool MatchPart(const std::u32string& n, size_t i, const std::u32string& m, size_t j) {
  while (j < m.size()) {
    if (m[j] == U'*') {
      for (size_t k = i; k <= n.size(); ++k)
        if (MatchPart(n, k, m, j + 1)) return true;
      return false;
    }
    if (m[j] == U'?') {
      if (i < n.size()) ++i;
      ++j;
      continue;
    }
    if (i >= n.size() || n[i] != m[j]) return false;
    ++i, ++j;
  }
  return i == n.size();
}

}  // namespace

bool MatchMask(const std::string& name, const std::string& mask) {
  if (mask == "*.*" || mask == "*") return true;
  std::u32string n = Decode(cp437::ToUtf8(name)), m = Decode(cp437::ToUtf8(mask));
  if (n == U"..") return m == U"..";
  size_t nd = n.rfind(U'.'), md = m.rfind(U'.');
  std::u32string nb = nd == std::u32string::npos ? n : n.substr(0, nd);
  std::u32string ne = nd == std::u32string::npos ? U"" : n.substr(nd + 1);
  std::u32string mb = md == std::u32string::npos ? m : m.substr(0, md);
  std::u32string me = md == std::u32string::npos ? U"" : m.substr(md + 1);
  return MatchPart(nb, 0, mb, 0) && MatchPart(ne, 0, me, 0);
}

uint32_t PackTime(int year, int month, int day, int hour, int minute, int second) {
  // The packed form holds 1980 to 2107; dates outside are held at the nearest end.
  if (year < 1980) return uint32_t((0 << 9 | 1 << 5 | 1)) << 16;
  if (year > 2107) return uint32_t(127 << 9 | 12 << 5 | 31) << 16 | (23 << 11 | 59 << 5 | 29);
  uint32_t date = uint32_t((year - 1980) << 9 | month << 5 | day);
  uint32_t time = uint32_t(hour << 11 | minute << 5 | second / 2);
  return date << 16 | time;
}

namespace {
std::string programPathOverride;
}

void SetProgramPath(const std::string& path) { programPathOverride = path; }

std::string ProgramPath() {
  if (!programPathOverride.empty()) return programPathOverride;
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  buf[n] = 0;
  return PathToCp(buf);
}

}  // namespace dos
