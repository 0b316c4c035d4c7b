#include "programs/demo/proof_problems.h"

namespace {

// N: digits with blanks around them; anything else is no number.
int ProblemCountOf(const std::string& line) {
  size_t at = line.find_first_not_of(' ');
  if (at == std::string::npos) return -1;
  int n = 0;
  bool digits = false;
  for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
    if (n <= 100) n = n * 10 + (line[at] - '0');
    digits = true;
  }
  if (!digits || line.find_first_not_of(' ', at) != std::string::npos) return -1;
  return n;
}

class LineReader {
 public:
  explicit LineReader(const std::vector<std::string>& lines) : lines_(lines) {}
  // The next line cut to the file's width; past the end an empty line, and the file is short.
  std::string Next() {
    if (at_ >= lines_.size()) {
      short_ = true;
      return "";
    }
    return lines_[at_++].substr(0, kFileLineWidth);
  }
  void Skip(int count) {
    for (int i = 0; i < count; ++i) Next();
  }
  bool Short() const { return short_; }

 private:
  const std::vector<std::string>& lines_;
  size_t at_ = 0;
  bool short_ = false;
};

bool ReadProblem(LineReader& in, ProblemRecord& p) {
  in.Skip(2);
  // Lines past the 15th are read and dropped, so the rest of the file stays in step.
  for (std::string line = in.Next(); line != "##" && !in.Short(); line = in.Next())
    if (p.StatementLineCount < kMaxStatementLines)
      p.Statement[p.StatementLineCount++] = line.substr(0, kTextWidth);
  in.Skip(2);
  const std::string picture = in.Next();
  p.HasPicture = picture != "non";
  if (p.HasPicture) p.PictureName = picture.substr(0, kPictureNameWidth);
  in.Skip(2);
  for (;;) {
    if (in.Short()) return false;
    // A ninth sentence could not be placed: the file is refused.
    if (p.SentenceCount == kMaxSentences) return false;
    ProofSentence& s = p.Sentences[p.SentenceCount++];
    s.Line1 = in.Next().substr(0, kTextWidth);
    std::string marker = in.Next();
    if (marker.empty() || marker[0] != '#') {
      s.Line2 = marker.substr(0, kTextWidth);
      marker = in.Next();
    }
    if (in.Short()) return false;
    if (marker == "##") return true;
    if (marker == "#@") ++p.DistractorCount;
  }
}

}  // namespace

ProofFileFault ParseProofProblems(const std::vector<std::string>& lines, ProblemTable& table) {
  table.Problems.clear();
  LineReader in(lines);
  in.Next();
  const int n = ProblemCountOf(in.Next());
  if (n < 1 || n > kMaxProblems) return ProofFileFault::Invalid;
  for (int i = 0; i < n; ++i) {
    ProblemRecord p;
    if (!ReadProblem(in, p)) {
      table.Problems.clear();
      return ProofFileFault::Invalid;
    }
    table.Problems.push_back(p);
  }
  return ProofFileFault::None;
}
