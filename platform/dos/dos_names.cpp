// DOS names and host names: code page 437 and either separator on one side, UTF-8 (or an old
// disk's Latin-1) with "/" on the other; a part missing as written is found case-insensitively.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace dos {

namespace {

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

}  // namespace

namespace detail {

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

}  // namespace detail

using detail::PartToCp;
using detail::PathToCp;
using detail::SameName;
using detail::ToHost;

namespace {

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

}  // namespace

namespace detail {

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

}  // namespace detail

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
          if (n != "." && n != ".." && EntryMatches(n, part) && (found.empty() || n < found))
            found = n;
        }
        closedir(d);
      }
      if (found.empty())
        lost = true;
      else
        candidate = cur + found;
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
std::string CurrentDir() {
  char buf[PATH_MAX];
  if (!getcwd(buf, sizeof buf)) return "/";
  std::string s = PathToCp(buf);
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

}  // namespace dos
