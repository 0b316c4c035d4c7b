// Directory search with DOS masks: find first and next over one folder.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace dos {

using detail::AttrOf;
using detail::Decode;
using detail::PackHost;
using detail::PartToCp;
using detail::Stat;

namespace {

struct Search {
  std::vector<std::string> names;  // host names
  std::string dir;                 // host folder with its "/"
  std::string mask;
  uint8_t attr = 0;
  size_t next = 0;
};

}  // namespace

SearchRec::~SearchRec() {
  delete static_cast<Search*>(state);
}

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
    rec.Size = S_ISDIR(st.st_mode) ? 0 : uint64_t(st.st_size);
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

uint16_t FindNext(SearchRec& rec) {
  return Advance(rec);
}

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
}  // namespace dos
