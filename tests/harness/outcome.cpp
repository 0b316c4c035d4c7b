// The outcome: what the pupil saw and what the run left in its folder, and the checks a test
// makes of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/cp437.h"
#include "tests/harness/internal.h"

namespace fs = std::filesystem;

namespace harness {

namespace detail {

// Binary mode keeps carriage returns and zero bytes as they are. A file that can't be opened gives
// an empty vector, just like an empty file, so ask HasFile when the difference matters.
std::vector<uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return {};
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace detail

// Keeps the order and the repeats of dialogs: a window opened twice is listed twice, and one
// without a title gives an empty string.
std::vector<std::string> Outcome::Titles() const {
  std::vector<std::string> t;
  for (const Dialog& d : dialogs) t.push_back(d.title);
  return t;
}

// Matches part of a single drawn text; a sentence the program draws in two pieces is two records
// and is not found as a whole.
bool Outcome::Saw(const std::string& utf8) const {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const TextSeen& t) { return t.text.find(utf8) != std::string::npos; });
}

// Compares the whole title, unlike the searches in Saw and SawMessage, which accept a part.
bool Outcome::SawDialog(const std::string& title) const {
  return std::any_of(dialogs.begin(), dialogs.end(),
                     [&](const Dialog& d) { return d.title == title; });
}

// The lines of a picture message are joined by '\r', so a phrase running over a line end must hold
// a '\r' there to be found.
bool Outcome::SawMessage(const std::string& utf8) const {
  return std::any_of(dialogs.begin(), dialogs.end(),
                     [&](const Dialog& d) { return d.text.find(utf8) != std::string::npos; });
}

std::vector<uint8_t> Outcome::File(const std::string& name) const {
  return detail::ReadBytes(folder / name);
}

bool Outcome::HasFile(const std::string& name) const {
  return fs::exists(folder / name);
}

// The error code makes a folder that can't be opened give an empty list instead of an exception.
// Names are sorted because a directory has no order of its own; subfolders are listed by name but
// not entered.
std::vector<std::string> Outcome::Files() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// On false, out is empty and pupil keeps what the caller had in it.
bool Outcome::Scores(const std::string& code, PupilRecord& pupil,
                     std::vector<ScoreRecord>& out) const {
  std::vector<uint8_t> bytes = File(code + ".sco");
  out.clear();
  if (bytes.size() < kPupilRecordSize) return false;
  pupil = DecodePupilRecord(bytes.data());
  // Takes whole records only: with one byte missing from the second result, the loop stops after
  // the first and the rest is ignored.
  for (size_t at = kPupilRecordSize; at + kScoreRecordSize <= bytes.size(); at += kScoreRecordSize)
    out.push_back(DecodeScoreRecord(bytes.data() + at));
  return true;
}

std::string Outcome::Describe() const {
  std::ostringstream s;
  s << "exit " << exitCode << (stalled ? " (stalled)" : "");
  if (!awaitFailed.empty()) s << ", never came: " << awaitFailed;
  s << "\nwindows:";
  for (const Dialog& d : dialogs) {
    std::string text = d.text;
    // A bare '\r' sends a terminal back to the start of the line, where the next text would
    // overwrite the message.
    std::replace(text.begin(), text.end(), '\r', '|');
    s << "\n  [" << d.title << "] " << text;
  }
  if (!output.empty()) s << "\noutput: " << output;
  return s.str();
}

// Writes the layout that Outcome::Scores reads: one pupil record, then the results in the order
// given, with nothing between them.
std::vector<uint8_t> ScoreFile(const PupilRecord& pupil, const std::vector<ScoreRecord>& results) {
  std::vector<uint8_t> bytes(kPupilRecordSize);
  EncodePupilRecord(pupil, bytes.data());
  for (const ScoreRecord& r : results) {
    uint8_t block[kScoreRecordSize];
    EncodeScoreRecord(r, block);
    bytes.insert(bytes.end(), block, block + kScoreRecordSize);
  }
  return bytes;
}

// --- the checks: failures are reported at the test's line ---

namespace {

// Takes file and line from where, not from here. The failure is non-fatal, so the test goes on to
// its next checks.
void Fail(const std::source_location& where, const std::string& message) {
  GTEST_MESSAGE_AT_(where.file_name(), int(where.line()), message.c_str(),
                    testing::TestPartResult::kNonFatalFailure);
}

std::string Shown(const ScoreRecord& r) {
  return "{\"" + cp437::ToUtf8(r.ExerciseName) + "\", \"" + cp437::ToUtf8(r.ProgramName) + "\", " +
         std::to_string(r.Tries) + ", " + std::to_string(r.Score) + "}";
}

std::string Shown(const std::vector<ScoreRecord>& rs) {
  std::string s;
  for (const ScoreRecord& r : rs) s += (s.empty() ? "" : ", ") + Shown(r);
  return "[" + s + "]";
}

std::string Shown(const PupilRecord& p) {
  return "{\"" + cp437::ToUtf8(p.LastName) + "\", \"" + cp437::ToUtf8(p.FirstName) + "\", \"" +
         cp437::ToUtf8(p.SchoolClass) + "\"}";
}

// Equality for std::equal in ExpectResults; a field added to ScoreRecord is not compared until it
// is named here.
bool Same(const ScoreRecord& a, const ScoreRecord& b) {
  return a.ExerciseName == b.ExerciseName && a.ProgramName == b.ProgramName && a.Tries == b.Tries &&
         a.Score == b.Score;
}

}  // namespace

// The exit code alone is not enough: a program closed by the harness's Alt-X may still return 0,
// and then only stalled tells.
void ExpectCleanRun(const Outcome& out, std::source_location where) {
  if (out.exitCode != 0 || out.stalled || !out.awaitFailed.empty())
    Fail(where, "the run did not end cleanly by itself: " + out.Describe());
}

// Order and number both count: the four-iterator std::equal also fails when one list is longer.
void ExpectResults(const Outcome& out, const std::string& code,
                   const std::vector<ScoreRecord>& want, std::source_location where) {
  PupilRecord pupil;
  std::vector<ScoreRecord> got;
  if (!out.Scores(code, pupil, got)) {
    Fail(where, code + ".sco is missing or shorter than its pupil record\n" + out.Describe());
    return;
  }
  if (!std::equal(got.begin(), got.end(), want.begin(), want.end(), Same))
    Fail(where, code + ".sco holds the results " + Shown(got) + ", not " + Shown(want) + "\n" +
                    out.Describe());
}

// The file must hold exactly this one result; a second one fails the check.
void ExpectResult(const Outcome& out, const std::string& code, const ScoreRecord& want,
                  std::source_location where) {
  ExpectResults(out, code, {want}, where);
}

void ExpectPupil(const Outcome& out, const std::string& code, const PupilRecord& want,
                 std::source_location where) {
  PupilRecord pupil;
  std::vector<ScoreRecord> got;
  if (!out.Scores(code, pupil, got)) {
    Fail(where, code + ".sco is missing or shorter than its pupil record\n" + out.Describe());
    return;
  }
  if (pupil.LastName != want.LastName || pupil.FirstName != want.FirstName ||
      pupil.SchoolClass != want.SchoolClass)
    Fail(where, code + ".sco is the pupil " + Shown(pupil) + ", not " + Shown(want));
}

}  // namespace harness
