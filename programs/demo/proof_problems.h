// demo's problem files: for each problem a statement, a picture line and the sentences of its
// proof in order, then the sentences that do not belong to it. The file side (ReadDataLines,
// the French messages) lives in proof_file.h so that this parser builds alone for the fuzzer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kMaxProblems = 10;
constexpr int kMaxStatementLines = 15;
constexpr int kMaxSentences = 8;
constexpr size_t kFileLineWidth = 80;
constexpr size_t kTextWidth = 60;
constexpr size_t kPictureNameWidth = 12;

struct ProofSentence {
  std::string Line1, Line2;  // Line2 empty for a one-line sentence
};

struct ProblemRecord {
  bool HasPicture = false;
  std::string PictureName;
  std::array<std::string, kMaxStatementLines> Statement;
  uint8_t StatementLineCount = 0;
  std::array<ProofSentence, kMaxSentences> Sentences;
  uint8_t SentenceCount = 0;    // n
  uint8_t DistractorCount = 0;  // b: the last b sentences are not in the proof

  int ProofLength() const { return SentenceCount - DistractorCount; }  // m
};

struct ProblemTable {
  std::vector<ProblemRecord> Problems;  // 1 to 10 once loaded
  int Count() const { return int(Problems.size()); }
};

enum class ProofFileFault { None, Unreadable, Invalid };

// The lines of a problem file (each cut to 80 characters here) in file order. Invalid when N is
// not 1 to 10, a problem has more than 8 sentences or the file ends inside a problem.
ProofFileFault ParseProofProblems(const std::vector<std::string>& lines, ProblemTable& table);
