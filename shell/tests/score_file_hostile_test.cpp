// Score files in hostile folders: links, a file past 4 GB, a full disk, a file pupils may only
// read. Each case names what it needs; one that this machine cannot offer is skipped, saying why.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/cp437.h"
#include "shell/score_file.h"
#include "shell/tests/scratch_dir.h"
#include "shell/tests/test_program.h"
#include "tests/program_harness.h"

namespace fs = std::filesystem;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};
const ScoreRecord kStored{"CM2", "AIRE", 3, 85};
constexpr uid_t kNobody = 65534;

std::vector<uint8_t> ZoeFile() {
  return harness::ScoreFile(kZoe, {kStored});
}

// Runs `body` in a child process; its failures come back as the child's exit code. `body`
// returns "" when it ran, else why it could not (the case is skipped).
std::string InChild(const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    ::close(fds[0]);
    std::string skip = body();
    if (!skip.empty()) {
      ssize_t n = write(fds[1], skip.data(), skip.size());
      (void)n;
      std::fflush(stdout);
      _exit(77);
    }
    std::fflush(stdout);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  ::close(fds[1]);
  std::string reason;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) reason.append(buf, size_t(n));
  ::close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return reason;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's checks failed";
  return "";
}

// As root every file is writable: a read-only file needs a plain user, so root becomes
// "nobody" first (in the child only). A plain user is one already.
std::string DropToPlainUser() {
  if (geteuid() != 0) return "";
  if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
    return "root cannot become the plain user nobody here";
  return "";
}

// Nothing of a name that is a link serves, and nothing is written or created through it.
void ExpectNoUsableFile() {
  EXPECT_FALSE(ScoreFileExists("ZOE"));
  PupilRecord pupil{"x", "y", "z"};
  ReadPupilRecord("ZOE", pupil);
  EXPECT_EQ(pupil.LastName, "");
  ScoreRecord rec = {kStored.ExerciseName, kStored.ProgramName, 0, 0};
  ReadScoreRecord("ZOE", rec, pupil);
  EXPECT_EQ(rec.Score, 0);
  std::vector<ScoreRecord> all;
  EXPECT_FALSE(ReadAllScoreRecords("ZOE", pupil, all));
  EXPECT_NE(WriteScoreRecord("ZOE", {"CM2", "AIRE", 1, 100}), 0);
  EXPECT_FALSE(RegisterScoreFile("ZOE", kZoe));
  EXPECT_FALSE(CreateScoreFile("ZOE", kZoe));
  EXPECT_TRUE(ScoreFileCodes().empty());
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("ZOE.sco")));
}

struct Case {
  const char* name;
  // Runs in a scratch folder (the current directory); returns "" or why it was skipped.
  std::function<std::string(ScratchDir&)> run;
};

const Case kCases[] = {
    {"LinkToAFileElsewhere",
     [](ScratchDir& dir) {
       const fs::path victim = dir.Outer() / "victim.sco";
       ScratchDir::Write(victim, ZoeFile());
       fs::create_symlink(victim, "ZOE.sco");
       ExpectNoUsableFile();
       EXPECT_EQ(ScratchDir::Read(victim), ZoeFile());
       return std::string();
     }},
    {"DanglingLink",
     [](ScratchDir& dir) {
       const fs::path nowhere = dir.Outer() / "nowhere.sco";
       fs::create_symlink(nowhere, "ZOE.sco");
       ExpectNoUsableFile();
       EXPECT_FALSE(fs::exists(nowhere)) << "created through the link";
       return std::string();
     }},
    {"FileOfMoreThan4GB",
     [](ScratchDir&) {
       ScratchDir::Write("ZOE.sco", ZoeFile());
       const uint64_t size = (uint64_t(1) << 32) + kPupilRecordSize + kScoreRecordSize;
       if (truncate("ZOE.sco", off_t(size)) != 0)
         return std::string("this file system holds no sparse file of 4 GB");
       EXPECT_TRUE(ScoreFileExists("ZOE"));
       PupilRecord pupil;
       ReadPupilRecord("ZOE", pupil);
       EXPECT_EQ(pupil.LastName, "Martin");
       EXPECT_TRUE(RegisterScoreFile("ZOE", {"A", "B", "C"}));
       EXPECT_EQ(fs::file_size("ZOE.sco"), size) << "registration cut the file";
       EXPECT_EQ(WriteScoreRecord("ZOE", {"CM2", "AIRE", 4, 90}), 0);
       ScoreRecord rec{"CM2", "AIRE", 0, 0};
       ReadScoreRecord("ZOE", rec, pupil);
       EXPECT_EQ(rec.Score, 90);
       EXPECT_EQ(pupil.FirstName, kZoe.FirstName);
       EXPECT_EQ(fs::file_size("ZOE.sco"), size);
       EXPECT_EQ(ScoreFileCodes(), std::vector<std::string>{"ZOE"});
       return std::string();
     }},
    {"FullSmallFileSystem",
     [](ScratchDir& dir) {
       // A file system of its own, mounted in a mount namespace of the child alone: it is gone
       // with the child, whatever happens.
       fs::create_directory("full");
       const fs::path full = dir.Path() / "full";
       return InChild([&]() -> std::string {
         if (geteuid() != 0) return "mounting a small file system needs root";
         if (unshare(CLONE_NEWNS) != 0 ||
             mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             mount("tmpfs", full.c_str(), "tmpfs", 0, "size=16k") != 0)
           return "no small file system can be mounted here";
         fs::current_path(full);
         // 53 + 183 results end 17 bytes short of a 4 KB page: a new result needs a new page.
         std::vector<ScoreRecord> results(183, kStored);
         for (size_t i = 0; i < results.size(); ++i) results[i].ExerciseName = std::to_string(i);
         const std::vector<uint8_t> bytes = harness::ScoreFile(kZoe, results);
         ScratchDir::Write("ZOE.sco", bytes);
         {
           std::vector<uint8_t> page(4096, 0);
           int fd = ::open("filler", O_WRONLY | O_CREAT, 0644);
           while (write(fd, page.data(), page.size()) > 0) {
           }
           ::close(fd);
         }
         EXPECT_EQ(WriteScoreRecord("ZOE", {"NEW", "AIRE", 1, 100}), 29);
         EXPECT_EQ(ScratchDir::Read("ZOE.sco"), bytes) << "the file changed";
         // Overwriting a result in place needs no room.
         EXPECT_EQ(WriteScoreRecord("ZOE", {"0", "AIRE", 4, 100}), 0);
         EXPECT_EQ(fs::file_size("ZOE.sco"), bytes.size());
         // A pupil registered on a full disk: refused, and no empty file left behind.
         EXPECT_FALSE(RegisterScoreFile("LEA", kZoe));
         EXPECT_FALSE(fs::exists("LEA.sco"));
         return "";
       });
     }},
    {"FileThatMayNotGrow",
     [](ScratchDir&) {
       // The same refusal as a full disk for any user: the process may not write past the size.
       const std::vector<uint8_t> bytes = ZoeFile();
       ScratchDir::Write("ZOE.sco", bytes);
       return InChild([&] {
         std::signal(SIGXFSZ, SIG_IGN);
         struct rlimit rl;
         getrlimit(RLIMIT_FSIZE, &rl);
         rl.rlim_cur = bytes.size();
         if (setrlimit(RLIMIT_FSIZE, &rl) != 0) return std::string("no file size limit here");
         EXPECT_EQ(WriteScoreRecord("ZOE", {"NEW", "AIRE", 1, 100}), 29);
         EXPECT_EQ(ScratchDir::Read("ZOE.sco"), bytes) << "the file changed";
         return std::string();
       });
     }},
    {"ReadOnlyFileForAPlainUser",
     [](ScratchDir& dir) {
       const std::vector<uint8_t> bytes = ZoeFile();
       ScratchDir::Write("ZOE.sco", bytes);
       fs::permissions("ZOE.sco",
                       fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       fs::permissions(dir.Outer(), fs::perms::all);
       std::string skip = InChild([] {
         if (std::string why = DropToPlainUser(); !why.empty()) return why;
         EXPECT_TRUE(ScoreFileExists("ZOE"));
         PupilRecord pupil;
         ReadPupilRecord("ZOE", pupil);
         EXPECT_EQ(pupil.FirstName, kZoe.FirstName);
         ScoreRecord rec{"CM2", "AIRE", 0, 0};
         ReadScoreRecord("ZOE", rec, pupil);
         EXPECT_EQ(rec.Tries, 3);
         EXPECT_EQ(rec.Score, 85);
         std::vector<ScoreRecord> all;
         EXPECT_TRUE(ReadAllScoreRecords("ZOE", pupil, all));
         EXPECT_EQ(all.size(), 1u);
         EXPECT_EQ(ScoreFileCodes(), std::vector<std::string>{"ZOE"});
         EXPECT_EQ(WriteScoreRecord("ZOE", {"CM2", "AIRE", 4, 100}), 5);  // access denied
         return std::string();
       });
       EXPECT_EQ(ScratchDir::Read("ZOE.sco"), bytes);
       return skip;
     }},
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class HostileScoreFiles : public ::testing::TestWithParam<Case> {};

TEST_P(HostileScoreFiles, NothingIsLostOrWrittenElsewhere) {
  ScratchDir dir;
  std::string skipped = GetParam().run(dir);
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileScoreFiles, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// --- whole runs

using harness::Launch;
using harness::Outcome;

const std::string kSuccess100 = "Exercice réussi à 100 %";
const std::string kNotRecorded = "\rLe score n'a pas pu être enregistré.";

ApplicationFactory App() {
  return [] { return std::make_unique<TestExerciseApp>(); };
}

// A folder where pupils may only read: the name shows, the score box and the score list read
// the stored result, and the run that cannot be recorded says so.
TEST(HostileScoreFileRun, AReadOnlyFileServesEverythingButTheRecord) {
  char tmpl[] = "/tmp/quarmelo-readonly-XXXXXX";
  const fs::path root = mkdtemp(tmpl);
  fs::permissions(root, fs::perms::all);  // the plain user's run makes its folders here
  const fs::path cwd = root / "cwd";
  const std::vector<uint8_t> bytes = harness::ScoreFile(kZoe, {{"SERIE1", "TESTEXO", 3, 85}});
  std::string skip = InChild([&] {
    if (std::string why = DropToPlainUser(); !why.empty()) return why;
    fs::create_directory(cwd);
    ScratchDir::Write(cwd / "ZOE.sco", bytes);
    fs::permissions(cwd / "ZOE.sco",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Launch run;
    run.folder = cwd;
    run.params = {"ZOE"};
    run.pupil.AwaitText("Exercice 1").Key("Alt-R").AwaitDialog(" INFO ").Key("Enter");
    run.pupil.Key("Alt-I").AwaitDialog("SCORES").Key("Enter");
    run.pupil.Key("b").AwaitText("Exercice 2").Key("b").AwaitText("Exercice 3").Key("b");
    run.pupil.AwaitDialog(" INFO ").Key("Enter");
    Outcome out = harness::RunProgram(App(), run);
    EXPECT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_TRUE(out.Saw("MARTIN ZOé CM2")) << out.Describe();
    EXPECT_TRUE(out.SawMessage("Nombre d'essais:   4\rScore Inscrit:    85")) << out.Describe();
    EXPECT_TRUE(out.Saw(" 1 TESTEXO  SERIE1     3    85%")) << out.Describe();
    EXPECT_TRUE(out.SawMessage(kSuccess100 + kNotRecorded)) << out.Describe();
    EXPECT_EQ(ScratchDir::Read(cwd / "ZOE.sco"), bytes);
    return std::string();
  });
  std::error_code ec;
  fs::remove_all(root, ec);
  if (!skip.empty()) GTEST_SKIP() << skip;
}

// The disk fills while the run is recorded: the pupil is told in the closing message, the file
// stays as it was, and the program ends as usual.
TEST(HostileScoreFileRun, ADiskThatFillsIsSaidAndTheRunEndsNormally) {
  Launch run;
  run.params = {"ZOE"};
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  run.pupil.AwaitText("Exercice 1").Then([](harness::Pupil&) {
    // The score file may not grow past its size from here on, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit rl;
    getrlimit(RLIMIT_FSIZE, &rl);
    rl.rlim_cur = kPupilRecordSize;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &rl), 0);
  });
  run.pupil.Key("b").AwaitText("Exercice 2").Key("b").AwaitText("Exercice 3").Key("b");
  run.pupil.AwaitDialog(" INFO ").Then([](harness::Pupil&) {
    struct rlimit rl;
    getrlimit(RLIMIT_FSIZE, &rl);
    rl.rlim_cur = rl.rlim_max;
    setrlimit(RLIMIT_FSIZE, &rl);
  });
  run.pupil.Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  EXPECT_EQ(out.exitCode, 0) << out.Describe();
  EXPECT_FALSE(out.stalled) << out.Describe();
  EXPECT_TRUE(out.SawMessage(kSuccess100 + kNotRecorded)) << out.Describe();
  EXPECT_EQ(out.File("ZOE.sco"), harness::ScoreFile(kZoe, {}));
}

}  // namespace
