#include "shell/score_file.h"

#include <algorithm>
#include <cstring>

#include "platform/dos/dos.h"
#include "platform/process.h"

namespace {

void PutString(const std::string& s, size_t capacity, uint8_t* out) {
  size_t n = std::min(s.size(), capacity);
  out[0] = uint8_t(n);
  std::memset(out + 1, 0, capacity);
  std::memcpy(out + 1, s.data(), n);
}

std::string GetString(const uint8_t* in, size_t capacity) {
  size_t n = std::min<size_t>(in[0], capacity);
  return std::string(reinterpret_cast<const char*>(in + 1), n);
}

void PutInt16(int16_t v, uint8_t* out) {
  uint16_t u = uint16_t(v);
  out[0] = uint8_t(u & 0xFF);
  out[1] = uint8_t(u >> 8);
}

int16_t GetInt16(const uint8_t* in) {
  return int16_t(uint16_t(in[0] | in[1] << 8));
}

bool FieldIs(const uint8_t* field, size_t capacity, const std::string& s) {
  size_t n = std::min(s.size(), capacity);
  return field[0] == n && std::memcmp(field + 1, s.data(), n) == 0;
}

// A failure after the file was opened is a real I/O error: the program stops.
void Check(uint16_t error) {
  if (error) process::RunError(error, "score file");
}

// An open score file, closed (and unlocked) when it goes out of scope. Sizes and positions are
// 64-bit: a file past 4 GB is still a file.
class ScoreFile {
 public:
  enum Use { kReading, kWriting };

  ~ScoreFile() {
    if (handle_) {
      if (locked_) dos::Unlock(handle_);
      uint16_t e = dos::Close(handle_);
      handle_ = 0;
      Check(e);
    }
  }

  // Reading opens the file read-only under a shared lock, so that a file pupils may only read
  // still serves; writing opens it for writing under an exclusive lock. Neither follows a link:
  // a score file records where it is named, never elsewhere. A file shorter than a pupil record
  // counts as missing. Returns the DOS error of the open.
  uint16_t Open(const std::string& code, Use use) {
    if (!ValidPupilCode(code.substr(0, kPupilCodeLen))) return dos::kPathNotFound;
    const dos::OpenMode mode = use == kWriting ? dos::kReadWrite : dos::kRead;
    uint16_t e = dos::Open(ScoreFileName(code), mode, handle_, dos::kNoLinks);
    if (e) {
      handle_ = 0;
      return e;
    }
    Check(dos::Lock(handle_, use == kWriting ? dos::kExclusive : dos::kShared));
    locked_ = true;
    Check(dos::Seek(handle_, 0, dos::kFromEnd, size_));
    if (size_ < kPupilRecordSize) {
      Close();
      return dos::kFileNotFound;
    }
    Seek(0);
    return 0;
  }

  void Close() {
    if (!handle_) return;
    if (locked_) dos::Unlock(handle_);
    locked_ = false;
    uint16_t e = dos::Close(handle_);
    handle_ = 0;
    Check(e);
  }

  uint64_t Size() const { return size_; }
  // Whole results only: a torn last record is not one.
  uint64_t Count() const { return (size_ - kPupilRecordSize) / kScoreRecordSize; }

  void Seek(uint64_t pos) {
    uint64_t got = 0;
    Check(dos::Seek(handle_, int64_t(pos), dos::kFromStart, got));
  }

  void ReadBlock(void* buffer, uint32_t count) {
    uint32_t got = 0;
    Check(dos::Read(handle_, buffer, count, got));
    if (got != count) process::RunError(100, "score file");  // Pascal's "disk read error"
  }

  PupilRecord ReadPupil() {
    uint8_t block[kPupilRecordSize];
    Seek(0);
    ReadBlock(block, kPupilRecordSize);
    return DecodePupilRecord(block);
  }

  // Calls `each`(index, block) for the whole results from the first on, until it returns
  // false. Results are read a batch at a time: a long file costs few reads.
  template <class Each>
  void Scan(Each each) {
    constexpr uint64_t kBatch = 128;
    uint8_t batch[kBatch * kScoreRecordSize];
    uint64_t n = Count();
    Seek(kPupilRecordSize);
    for (uint64_t i = 0; i < n;) {
      uint64_t take = std::min(kBatch, n - i);
      ReadBlock(batch, uint32_t(take * kScoreRecordSize));
      for (uint64_t k = 0; k < take; ++k, ++i)
        if (!each(i, batch + k * kScoreRecordSize)) return;
    }
  }

  // Index of the result with rec's key (0-based), or -1.
  int64_t Find(const ScoreRecord& rec, uint8_t found[kScoreRecordSize]) {
    int64_t at = -1;
    Scan([&](uint64_t i, const uint8_t* block) {
      if (!BlockHasKey(block, rec)) return true;
      std::memcpy(found, block, kScoreRecordSize);
      at = int64_t(i);
      return false;
    });
    return at;
  }

  // Writes result `index` (Count() appends after the last whole result, over a torn tail).
  // A failed write (a full disk) puts back the bytes that stood there before and the file's
  // length, and returns the DOS error: the file stays as it was.
  uint16_t WriteResult(uint64_t index, const ScoreRecord& rec) {
    uint8_t block[kScoreRecordSize];
    EncodeScoreRecord(rec, block);
    uint64_t pos = kPupilRecordSize + index * kScoreRecordSize;
    uint8_t before[kScoreRecordSize] = {};
    uint32_t had = 0;
    if (pos < size_) {
      Seek(pos);
      Check(dos::Read(handle_, before, kScoreRecordSize, had));
    }
    Seek(pos);
    uint32_t written = 0;
    uint16_t e = dos::Write(handle_, block, kScoreRecordSize, written);
    if (e || written != kScoreRecordSize) {
      Restore(pos, before, had);
      return e ? e : uint16_t(dos::kWriteFault);
    }
    size_ = std::max(size_, pos + kScoreRecordSize);
    return 0;
  }

 private:
  void Restore(uint64_t pos, const uint8_t* before, uint32_t had) {
    uint64_t got = 0;
    if (dos::Seek(handle_, int64_t(pos), dos::kFromStart, got) != 0) return;
    uint32_t written = 0;
    if (had) dos::Write(handle_, before, had, written);
    if (dos::Seek(handle_, int64_t(size_), dos::kFromStart, got) == 0) dos::Truncate(handle_);
  }

  dos::Handle handle_ = 0;
  bool locked_ = false;
  uint64_t size_ = 0;
};

bool CodeChar(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::strchr("!#$%&'()-@^_`{}~", c) != nullptr && c != 0;
}

}  // namespace

void EncodePupilRecord(const PupilRecord& pupil, uint8_t out[kPupilRecordSize]) {
  PutString(pupil.LastName, 20, out);
  PutString(pupil.FirstName, 20, out + 21);
  PutString(pupil.SchoolClass, 10, out + 42);
}

PupilRecord DecodePupilRecord(const uint8_t in[kPupilRecordSize]) {
  return {GetString(in, 20), GetString(in + 21, 20), GetString(in + 42, 10)};
}

void EncodeScoreRecord(const ScoreRecord& rec, uint8_t out[kScoreRecordSize]) {
  PutString(rec.ExerciseName, 8, out);
  PutString(rec.ProgramName, 8, out + 9);
  PutInt16(rec.Tries, out + 18);
  PutInt16(rec.Score, out + 20);
}

ScoreRecord DecodeScoreRecord(const uint8_t in[kScoreRecordSize]) {
  ScoreRecord rec;
  rec.ExerciseName = GetString(in, 8);
  rec.ProgramName = GetString(in + 9, 8);
  rec.Tries = GetInt16(in + 18);
  rec.Score = GetInt16(in + 20);
  return rec;
}

bool BlockHasKey(const uint8_t block[kScoreRecordSize], const ScoreRecord& rec) {
  return FieldIs(block, 8, rec.ExerciseName) && FieldIs(block + 9, 8, rec.ProgramName);
}

bool PlainCodeText(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return CodeChar(uint8_t(c)); });
}

bool ValidPupilCode(const std::string& code) {
  return code.size() <= size_t(kPupilCodeLen) && PlainCodeText(code);
}

std::string ScoreFileName(const std::string& code) {
  return code.substr(0, kPupilCodeLen) + ".sco";
}

bool ScoreFileExists(const std::string& code) {
  std::string cut = code.substr(0, kPupilCodeLen);
  if (!ValidPupilCode(cut)) return false;
  dos::Handle h = 0;
  if (dos::Open(ScoreFileName(cut), dos::kRead, h, dos::kNoLinks) != 0) return false;
  uint64_t end = 0;
  bool ok = dos::Seek(h, 0, dos::kFromEnd, end) == 0 && end >= kPupilRecordSize;
  dos::Close(h);
  return ok;
}

namespace {

// Writes the pupil record into an empty file just opened, then closes it. A disk that takes the
// name but not the bytes (full, removed) is a creation that failed: the name goes again.
bool WritePupilAndClose(const std::string& name, dos::Handle h, const PupilRecord& pupil) {
  uint8_t block[kPupilRecordSize];
  EncodePupilRecord(pupil, block);
  uint32_t written = 0;
  uint16_t e = dos::Write(h, block, kPupilRecordSize, written);
  uint16_t c = dos::Close(h);
  if (e || written != kPupilRecordSize || c) {
    dos::Erase(name);
    return false;
  }
  return true;
}

}  // namespace

bool CreateScoreFile(const std::string& code, const PupilRecord& pupil) {
  std::string cut = code.substr(0, kPupilCodeLen);
  if (!ValidPupilCode(cut)) return false;
  dos::Handle h = 0;
  if (dos::Create(ScoreFileName(cut), h, dos::kNoLinks) != 0) return false;
  return WritePupilAndClose(ScoreFileName(cut), h, pupil);
}

bool RegisterScoreFile(const std::string& code, const PupilRecord& pupil) {
  std::string cut = code.substr(0, kPupilCodeLen);
  if (!ValidPupilCode(cut)) return false;
  const std::string name = ScoreFileName(cut);
  dos::Handle h = 0;
  if (dos::OpenOrCreate(name, h, dos::kNoLinks) != 0) return false;
  uint64_t end = 0, at = 0;
  // Under the writers' lock, so that a result being recorded is never cut away.
  bool ok = dos::Lock(h, dos::kExclusive) == 0 && dos::Seek(h, 0, dos::kFromEnd, end) == 0;
  if (ok && end >= kPupilRecordSize) {
    // A pupil record is there already (another program registered him meanwhile): kept.
    dos::Unlock(h);
    return dos::Close(h) == 0;
  }
  ok = ok && dos::Seek(h, 0, dos::kFromStart, at) == 0 && dos::Truncate(h) == 0;
  if (!ok) {
    dos::Close(h);
    return false;
  }
  return WritePupilAndClose(name, h, pupil);
}

void ReadPupilRecord(const std::string& code, PupilRecord& pupil) {
  ScoreFile file;
  if (file.Open(code, ScoreFile::kReading) != 0) {
    pupil = PupilRecord{};
    return;
  }
  pupil = file.ReadPupil();
}

void ReadScoreRecord(const std::string& code, ScoreRecord& rec, PupilRecord& pupil) {
  rec.Tries = 0;
  rec.Score = 0;
  ScoreFile file;
  if (file.Open(code, ScoreFile::kReading) != 0) return;
  pupil = file.ReadPupil();
  uint8_t block[kScoreRecordSize];
  if (file.Find(rec, block) >= 0) {
    ScoreRecord found = DecodeScoreRecord(block);
    rec.Tries = found.Tries;
    rec.Score = found.Score;
  }
}

int16_t UpdateScoreRecord(const std::string& code, const ScoreRecord& key,
                          const std::function<ScoreRecord(const ScoreRecord& stored)>& choose,
                          ScoreRecord* written) {
  ScoreFile file;
  if (uint16_t e = file.Open(code, ScoreFile::kWriting)) return int16_t(e);
  ScoreRecord stored = key;
  stored.Tries = 0;
  stored.Score = 0;
  uint8_t block[kScoreRecordSize];
  int64_t index = file.Find(key, block);
  if (index >= 0) {
    ScoreRecord found = DecodeScoreRecord(block);
    stored.Tries = found.Tries;
    stored.Score = found.Score;
  }
  ScoreRecord out = choose(stored);
  // The slot is the key's: a changed key would make a second result of the same name.
  out.ExerciseName = key.ExerciseName;
  out.ProgramName = key.ProgramName;
  uint16_t e = file.WriteResult(index >= 0 ? uint64_t(index) : file.Count(), out);
  file.Close();
  if (e) return int16_t(e);
  if (written) *written = out;
  return 0;
}

int16_t WriteScoreRecord(const std::string& code, const ScoreRecord& rec) {
  return UpdateScoreRecord(code, rec, [&](const ScoreRecord&) { return rec; });
}

bool ReadAllScoreRecords(const std::string& code, PupilRecord& pupil,
                         std::vector<ScoreRecord>& records, uint32_t most) {
  records.clear();
  ScoreFile file;
  if (file.Open(code, ScoreFile::kReading) != 0) return false;
  pupil = file.ReadPupil();
  records.reserve(size_t(std::min<uint64_t>({file.Count(), most, 4096})));
  file.Scan([&](uint64_t i, const uint8_t* block) {
    if (i >= most) return false;
    records.push_back(DecodeScoreRecord(block));
    return true;
  });
  return true;
}

std::vector<std::string> ScoreFileCodes() {
  std::vector<std::string> codes;
  dos::SearchRec rec;
  for (uint16_t e = dos::FindFirst("*.SCO", dos::faArchive, rec); e == 0; e = dos::FindNext(rec)) {
    if (rec.Attr & (dos::faDirectory | dos::faVolumeID)) continue;
    std::string code = rec.Name.substr(0, rec.Name.find('.'));
    if (rec.Name.size() != code.size() + 4 || !ValidPupilCode(code)) continue;
    // As every routine sees it: a link, a short file or one that cannot be read is no pupil.
    if (rec.Size < kPupilRecordSize || !ScoreFileExists(code)) continue;
    codes.push_back(code);
  }
  std::sort(codes.begin(), codes.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return uint8_t(x) < uint8_t(y); });
  });
  return codes;
}
