// The pupil's score file "<code>.sco" in the current directory: a 53-byte pupil record, then
// 22-byte results keyed by (exercise name, program name). Every routine opens and closes the
// file; none keeps it open between calls. Files are serialised field by field. No routine follows
// a symbolic link: a link named like a score file is no score file, and nothing is created or
// written through it. Reading opens the file read-only (a folder pupils may only read still
// serves); only writing a result opens it for writing.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The pupil's identity; in the file three length-prefixed fields of 20, 20 and 10 characters.
struct PupilRecord {
  std::string LastName;
  std::string FirstName;
  std::string SchoolClass;
};

// One result; in the file 1 + 8, 1 + 8 characters, then tries and score as int16 little-endian.
struct ScoreRecord {
  std::string ExerciseName;
  std::string ProgramName;
  int16_t Tries = 0;
  int16_t Score = 0;
};

constexpr uint32_t kPupilRecordSize = 53;
constexpr uint32_t kScoreRecordSize = 22;
constexpr int kPupilCodeLen = 8;

// Byte forms. Texts are cut to their field; the bytes behind a length are written as zeros.
// Reading clamps a length byte larger than its field.
void EncodePupilRecord(const PupilRecord& pupil, uint8_t out[kPupilRecordSize]);
PupilRecord DecodePupilRecord(const uint8_t in[kPupilRecordSize]);
void EncodeScoreRecord(const ScoreRecord& rec, uint8_t out[kScoreRecordSize]);
ScoreRecord DecodeScoreRecord(const uint8_t in[kScoreRecordSize]);
// The block holds exactly the key of `rec` (both names cut to 8, compared case-sensitively).
// A block whose length byte exceeds its field never matches.
bool BlockHasKey(const uint8_t block[kScoreRecordSize], const ScoreRecord& rec);

// A code names a file, so it must stay a plain DOS name in the current directory: 1 to 8
// letters, digits or DOS name punctuation (! # $ % & ' ( ) - @ ^ _ ` { } ~).
bool ValidPupilCode(const std::string& code);
// Only the characters a pupil code may hold (any length): a command-line parameter can give a
// code only when this is true of it.
bool PlainCodeText(const std::string& text);
// The code cut to 8 + ".sco".
std::string ScoreFileName(const std::string& code);
// The code is valid and its score file is a regular file (not a link) of at least a pupil
// record: a shorter file holds no result and counts as missing.
bool ScoreFileExists(const std::string& code);

// Creates (or empties) the file and writes the pupil record. False when it cannot be created or
// the code is not valid.
bool CreateScoreFile(const std::string& code, const PupilRecord& pupil);
// Registration of a new pupil: creates the file with the pupil record, or writes the record anew
// into a file shorter than one. A file that already holds a pupil record is left as it is (true):
// registration never cuts a pupil's results away. False when it cannot be created.
bool RegisterScoreFile(const std::string& code, const PupilRecord& pupil);
// The pupil record of the file; three empty strings when the file cannot be opened.
void ReadPupilRecord(const std::string& code, PupilRecord& pupil);
// `rec` comes with its key; goes back with the stored tries and score (0 and 0 when the key or
// the file is missing). `pupil` is filled when the file opened.
void ReadScoreRecord(const std::string& code, ScoreRecord& rec, PupilRecord& pupil);
// Overwrites the result of rec's key or appends it after the last whole result. Returns 0, or
// the DOS error of the open (nothing created), or of a write that failed (a full disk: the
// file is put back as it was).
int16_t WriteScoreRecord(const std::string& code, const ScoreRecord& rec);
// The read-compare-write of a run in one exclusive lock of the file: `choose` gets the stored
// result of key's key (tries and score 0 when absent) and returns the record to write.
// Returns 0 or the DOS error of the open or the write, as WriteScoreRecord; `written` receives
// what was written.
int16_t UpdateScoreRecord(const std::string& code, const ScoreRecord& key,
                          const std::function<ScoreRecord(const ScoreRecord& stored)>& choose,
                          ScoreRecord* written = nullptr);
// The whole results in file order (at most `most` of them), with the pupil record. False when
// the file cannot be opened.
bool ReadAllScoreRecords(const std::string& code, PupilRecord& pupil,
                         std::vector<ScoreRecord>& records, uint32_t most = UINT32_MAX);

// The codes of the score files of the current directory (regular files of at least a pupil
// record whose name is a valid code + ".sco", any case), each as the directory spells it,
// sorted by bytes.
std::vector<std::string> ScoreFileCodes();
