/*
 * Runs a quiz named on the command line. The constructor resolves the parameters, loads the file
 * and sets ExerciseCount; MakeExercise then builds a QuestionView from Header for a given number,
 * while Draw paints the background and the title bar. If loading fails, the constructor shows the
 * error and posts cmQuit, and Header stays empty, so MakeExercise returns null.
 */
#include "programs/quiz/quiz_app.h"

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "platform/process.h"
#include "programs/quiz/question_view.h"
#include "shell/command_line.h"
#include "shell/data_file.h"
#include "shell/random.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/help.h"
#include "ui/pcx.h"

std::string QuizParameterPath(const std::string& param) {
  if (!param.empty() && (param[0] == '/' || param[0] == '\\')) return param;
  return ProgramDir + param;
}

namespace {

std::string BaseName(const std::string& path) {
  // Without a separator, npos + 1 wraps to 0 and the whole name is kept; "/a/calcul6.txt" gives
  // "calcul6".
  std::string base = path.substr(path.find_last_of("/\\:") + 1);
  return base.substr(0, base.rfind('.'));
}

}  // namespace

QuizApp::QuizApp() {
  // The quiz is the first parameter, the background the second; the code comes last.
  const std::string first = ParamCount() >= 2 ? ParamStr(1) : "";
  // With two parameters the second is the code, so a background is looked for only from three on.
  if (ParamCount() >= 3) {
    const std::string second = ParamStr(2);
    // The size test keeps the subtraction from wrapping and refuses a bare ".pcx". The comparison
    // is case-sensitive.
    if (second.size() > 4 && second.substr(second.size() - 4) == ".pcx")
      PictureFile = QuizParameterPath(second);
  }
  if (!Valid()) return;
  QuizLoad load;
  if (first.empty()) {
    load.Error = "Fichier de données inaccessible."_cp;
  } else {
    QuizFile = QuizParameterPath(first);
    RunRecord.ExerciseName = ExerciseNameOf(QuizFile);
    load = LoadQuiz(QuizFile);
  }
  if (!load.Error.empty()) {
    // Nothing to ask: said, then the run ends before any code is asked.
    MessageBox(load.Error);
    PostCommand(cmQuit, this);
    return;
  }
  // Warnings do not stop the quiz: a question without a right answer is still asked.
  if (!load.Warnings.empty()) process::WriteOut(load.Warnings);
  Header = std::move(load.Header);
  ExerciseCount = int16_t(Header.Questions.size());
  Randomize();
}

void QuizApp::Draw() {
  BeginPaint();
  // "vide" is PictureFile's initial value and means that no background was given.
  if (PictureFile != "vide") LoadPcx(PictureFile, 0, 0, 639, 479, 0, false, false);
  SetColor(ShadeTable[13]);
  Rectangle(1, 3, 638, 27);
  Rectangle(2, 4, 637, 26);
  SetFillStyle(SolidFill, ShadeTable[2]);
  Bar(3, 5, 636, 25);
  SetColor(ShadeTable[1]);
  Line(2, 26, 637, 26);
  Line(637, 26, 637, 4);
  SetColor(ShadeTable[0]);
  Line(1, 27, 638, 27);
  Line(638, 27, 638, 3);
  SetColor(ShadeTable[9]);
  SetTextJustify(CenterText, CenterText);
  OutTextXY(320, 16, Header.Title);
  EndPaint();
  ExerciseApp::Draw();
}

View* QuizApp::MakeExercise(int16_t number) {
  const int n = int(Header.Questions.size());
  if (number < 1 || number > n) return nullptr;
  if (number == 1)
    MessageBox(" Tu vas répondre à "_cp + std::to_string(n) + " questions. " + "\r" + "\r" +
               " Lis attentivement toutes les propositions.");
  // The division is whole: 5 questions are worth 20 points each, 3 are worth 33.
  return new QuestionView(4, 30, 632, 420, number, int16_t(100 / n),
                          Header.Questions[size_t(number - 1)], ProgramDir);
}

void QuizApp::HandleEvent(InputEvent& event) {
  // The help is the quiz's own, named after its file.
  if (event.What == evCommand && event.Command == cmHelp) {
    // The directory keeps its final separator, so "/a/calcul6.txt" leads to "/a/calcul6.hlp".
    const std::string dir = QuizFile.substr(0, QuizFile.find_last_of("/\\") + 1);
    ShowHelp(dir + BaseName(QuizFile) + ".hlp", 1);
    event.What = 0;
    return;
  }
  ExerciseApp::HandleEvent(event);
}
