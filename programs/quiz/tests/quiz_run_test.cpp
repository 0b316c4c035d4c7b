// Whole runs of quiz as a pupil plays them: the announcement, each question answered with a
// digit key or the mouse, one try each; the layout of the buttons and the screen put back.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <source_location>
#include <string>

#include "platform/cp437.h"
#include "programs/quiz/question_view.h"
#include "programs/quiz/quiz_app.h"
#include "tests/program_harness.h"
#include "tests/temp_folder.h"
#include "ui/edition.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

// Every run's ZOE.sco is made from this record, and the last test compares the file left behind
// with a fresh one made from it.
const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};

ApplicationFactory App() {
  return [] { return std::make_unique<QuizApp>(); };
}

// The fixture is stored as UTF-8 and handed back as code page 437 bytes, so an accented letter
// takes one byte instead of two. Binary mode keeps the line ends as they are stored.
std::vector<uint8_t> Fixture(const std::string& name) {
  std::ifstream in(std::string(QUARMELO_FIXTURES) + "/" + name, std::ios::binary);
  std::string utf8((std::istreambuf_iterator<char>(in)), {});
  std::string cp = cp437::FromUtf8(utf8);
  return std::vector<uint8_t>(cp.begin(), cp.end());
}

// A run of the quiz calcul6o.txt (the shipped quiz in the file's order) from its own folder,
// named by its full path.
struct QuizRun {
  TempFolder folder;
  Launch run;
  // Both files must be in the folder before RunProgram starts. Each is written through a temporary
  // stream, which is closed at the end of its own statement, so nothing is left in a buffer when
  // the run begins.
  QuizRun() {
    run.edition = 2;
    run.programName = "quiz";
    run.folder = folder.Path();
    std::vector<uint8_t> quiz = Fixture("calcul6o.txt");
    std::ofstream(folder / "calcul6o.txt", std::ios::binary)
        .write(reinterpret_cast<const char*>(quiz.data()), std::streamsize(quiz.size()));
    std::vector<uint8_t> sco = harness::ScoreFile(kZoe, {});
    std::ofstream(folder / "ZOE.sco", std::ios::binary)
        .write(reinterpret_cast<const char*>(sco.data()), std::streamsize(sco.size()));
    run.params = {folder / "calcul6o.txt", "ZOE"};
  }
};

// The right answers of calcul6o.txt, in its order.
const char kRight[] = {'2', '3', '3', '1', '3'};

void OnQuestion(Pupil& pupil, int number, std::function<void(Pupil&, QuestionView&)> act) {
  harness::OnExercise<QuestionView>(pupil, number, std::move(act));
}

// Serves right and wrong answers alike, since both are followed by an " INFO " box that Enter
// closes. The key is captured by value because the lambda runs during RunProgram, long after this
// call has returned.
void Answer(Pupil& pupil, int number, char key) {
  OnQuestion(pupil, number, [key](Pupil& p, QuestionView&) {
    p.Type(std::string(1, key)).AwaitDialog(" INFO ").Key("Enter").Wait(1);
  });
}

// The default argument is evaluated at the call, so a failure points to the test that called and
// not to this helper.
void ExpectScore(const Outcome& out, int16_t score,
                 std::source_location where = std::source_location::current()) {
  harness::ExpectResult(out, "ZOE", {"CALCUL6O", "QUIZ", 1, score}, where);
}

}  // namespace

TEST(QuizRun, FiveRightAnswersMakeAHundred) {
  QuizRun q;
  q.run.pupil.AwaitDialog(" INFO ").Key("Enter");  // the announcement
  // Questions count from 1 and kRight from 0: question 3 is answered with kRight[2], '3'.
  for (int i = 1; i <= 5; ++i) Answer(q.run.pupil, i, kRight[i - 1]);
  q.run.pupil.AwaitText("Exercice réussi à 100 %").Key("Enter");
  Outcome out = harness::RunProgram(App(), q.run);
  harness::ExpectCleanRun(out);
  // Stops the test here when no dialog came up, as the next check reads dialogs[0].
  ASSERT_FALSE(out.dialogs.empty());
  EXPECT_EQ(out.dialogs[0].text,
            " Tu vas répondre à 5 questions. \r\r Lis attentivement toutes les propositions.");
  EXPECT_TRUE(out.SawMessage("  Réponse JUSTE !  ")) << out.Describe();
  EXPECT_FALSE(out.SawMessage("  Réponse FAUSSE !  ")) << out.Describe();
  EXPECT_TRUE(out.Saw("Calcul et géométrie en sixième"));
  ExpectScore(out, 100);
}

TEST(QuizRun, TwoWrongAnswersFail) {
  QuizRun q;
  q.run.pupil.AwaitDialog(" INFO ").Key("Enter");
  // Against kRight, '1' stands where '2' is right and '1' where '3' is right. Three right answers
  // of five give the 60 expected below.
  const char keys[] = {'1', '3', '1', '1', '3'};  // the first and the third are wrong
  for (int i = 1; i <= 5; ++i) Answer(q.run.pupil, i, keys[i - 1]);
  q.run.pupil.AwaitText("ECHEC tu n'as que 60 %").Key("Enter");
  Outcome out = harness::RunProgram(App(), q.run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("  Réponse FAUSSE !  ")) << out.Describe();
  ExpectScore(out, 60);
}

TEST(QuizRun, QuittingAfterTwoQuestionsAsksAndRecordsThem) {
  QuizRun q;
  q.run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Answer(q.run.pupil, 1, '2');
  // Wrong: the second answer is '3'. One right answer out of the quiz's five gives 20, so the
  // questions never reached count as not right instead of being left out of the total.
  Answer(q.run.pupil, 2, '1');
  OnQuestion(q.run.pupil, 3, [](Pupil& p, QuestionView&) {
    p.Key("Alt-X").AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  });
  Outcome out = harness::RunProgram(App(), q.run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("L'exercice n'est pas terminé ! Veux-tu vraiment quitter ?"));
  ExpectScore(out, 20);
}

TEST(QuizRun, TheHelpIsTheQuizsOwn) {
  Launch run;
  run.edition = 2;
  run.programName = "quiz";
  // This quiz is named without a folder, unlike QuizRun's. No question is answered here, so the
  // test does not depend on the order of the answers.
  run.params = {"calcul6.txt", "ZOE"};
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  OnQuestion(run.pupil, 1, [](Pupil& p, QuestionView&) {
    // "  Aide  " at (83, y): the shell's second menu button.
    p.Click(83 + 30, 480 - 22 + 6).AwaitDialog("AIDE").Then([](Pupil& r) { r.Key("Esc"); });
    // Nothing has been answered yet, and the script awaits no " INFO " box after the confirmation,
    // unlike the quit after two questions.
    p.Wait(2).Key("Alt-X").AwaitDialog("Confirmation").Key("Enter");
  });
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.Saw("QUIZ : choisis la bonne réponse")) << out.Describe();
}

TEST(QuizRun, WithoutAQuizTheRunEndsInOrder) {
  struct Row {
    // A single parameter gives the same message as none; the file's name is added, after "\r",
    // only when both are given.
    std::vector<std::string> params;
    std::string message;
  } rows[] = {
      {{}, "Fichier de données inaccessible."},
      {{"ZOE"}, "Fichier de données inaccessible."},
      {{"absent.txt", "ZOE"}, "Fichier de données inaccessible.\rabsent.txt"},
  };
  for (const Row& r : rows) {
    Launch run;
    run.edition = 2;
    run.programName = "quiz";
    run.params = r.params;
    run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
    run.pupil.AwaitDialog(" INFO ").Key("Enter");
    Outcome out = harness::RunProgram(App(), run);
    harness::ExpectCleanRun(out);
    EXPECT_EQ(out.Titles(), std::vector<std::string>{" INFO "}) << "no code asked";
    EXPECT_TRUE(out.SawMessage(r.message)) << out.Describe();
    // A run without a quiz must leave the pupil's scores byte for byte as they were.
    EXPECT_EQ(out.File("ZOE.sco"), harness::ScoreFile(kZoe, {}));
  }
}
