/*
 * Carries a run from the pupil's code to the recorded score. An accepted code loads the pupil and
 * posts cmNextExercise, which replaces the exercise view. Each finished exercise comes back as
 * cmAnswerScored, which updates ExercisesDone and RunRecord and puts the number left into the same
 * event. Quitting merges RunRecord into the score file and shows the mastery message.
 */
#include "shell/exercise_app.h"

#include <algorithm>

#include "foundation/events.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "shell/command_line.h"
#include "shell/data_file.h"
#include "shell/random.h"
#include "ui/button.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/edition.h"
#include "ui/file_dialog.h"
#include "ui/help.h"
#include "ui/key_codes.h"
#include "ui/pcx.h"
#include "ui/picture_message.h"

namespace {

std::string Width2(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? " " + s : s;
}

// Sums are made in long and held at the 16-bit limits, since a plain cast could turn 32768 into a
// negative score.
int16_t Clamp16(long v) {
  return int16_t(std::clamp<long>(v, -32768, 32767));
}

// Points and the exercises left travel in the low 16 bits of Info.
int16_t InfoLow(const InputEvent& e) {
  // Going through uint16_t and back keeps the sign: -2 travels as 65534 and is read as -2 again.
  return int16_t(uint16_t(InfoNumber(e) & 0xFFFF));
}
void SetInfoLow(InputEvent& e, int16_t v) {
  SetInfoNumber(e, uint16_t(v));
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

}  // namespace

// The driver is chosen while the base is being built, so the command line must be set before the
// application is constructed.
ExerciseApp::ExerciseApp(bool menuBar) : CodeApp(SelectGraphDriver()) {
  Randomize();
  ExercisesDone = 0;
  ExerciseCount = 1;
  RunRecord = ScoreRecord{"", ProgramKey(), 0, 0};
  Pupil = PupilRecord{};
  VersionText = "1.0";
  if (PupilCode.empty()) PostCommand(cmAskCode, this);
  if (!menuBar) return;
  int y = Height - 22;
  Insert(new TextButton(5, y, cmQuit, " Quitte ", kb::AltQ));
  Insert(new TextButton(83, y, cmHelp, "  Aide  ", kb::F1));
  Insert(new TextButton(161, y, cmShowScore, "  Score ", kb::AltR));
  if (Edition() == 1) Insert(new TextButton(239, y, cmAbout, "Au Sujet", kb::F9));
}

void ExerciseApp::HandleEvent(InputEvent& event) {
  // The base goes first. An event it consumes no longer matches the tests below.
  CodeApp::HandleEvent(event);
  if (event.What == evCommand) {
    switch (event.Command) {
      case cmHelp:
        ShowHelp(ProgramDir + ProgramName + ".hlp", 1);
        break;
      case cmAbout:
        if (Edition() == 1) ShowAbout();
        break;
      case cmToggleSound:
        SoundOn = !SoundOn;
        break;
      case cmShowScore:
        ShowScore();
        break;
      case cmNextExercise:
        // The event is consumed only when a view was made. Otherwise it stays alive for a program
        // that shows its exercises itself.
        if (NextExercise()) event.What = 0;
        break;
      case cmAnswerScored: {
        // The count goes up before the reply is worked out, so the number left already excludes
        // this exercise.
        ExercisesDone = Clamp16(long(ExercisesDone) + 1);
        long score = long(RunRecord.Score) + InfoLow(event);
        if (Edition() == 2 && score > 100) score = 100;
        RunRecord.Score = Clamp16(score);
        // The reply overwrites the points in Info, so they must be added first. With 10 exercises,
        // the third report brings back 7.
        SetInfoLow(event, int16_t(ExerciseCount - ExercisesDone));
        break;
      }
      default:
        break;
    }
  } else if (event.What == evKeyDown) {
    switch (event.KeyCode) {
      case kb::F1:
        PostCommand(cmHelp, this);
        break;
      case kb::AltF1:
        PostCommand(cmAbout, this);
        break;
      case kb::AltS:
        PostCommand(cmToggleSound, this);
        break;
      case kb::AltI:
        PostCommand(cmScores, this);
        break;
      default:
        break;
    }
  }
}

void ExerciseApp::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[14]);
  Bar(0, Height - 26, Width, Height);
  DrawBevel(0, Height - 26, Width, 26, ShadeTable[15], ShadeTable[15], ShadeTable[1],
            ShadeTable[1]);
  EndPaint();
}

View* ExerciseApp::MakeExercise(int16_t) {
  return nullptr;
}

bool ExerciseApp::NextExercise() {
  // Only a view that is still ours: a program may have destroyed it in the meantime.
  for (View* c = First; c; c = c->Next)
    if (c == CurrentExercise) {
      // The loop must stop here, as c->Next cannot be read once c is deleted.
      delete c;
      break;
    }
  // The number follows the reported answers, not the views made: the command posted again without
  // a report makes the same exercise afresh.
  CurrentExercise = MakeExercise(int16_t(ExercisesDone + 1));
  if (!CurrentExercise) return false;
  Insert(CurrentExercise);
  CurrentExercise->Show();
  CurrentExercise->Select();
  return true;
}

void ExerciseApp::DrawBackground(int colour, const std::string& picture, int x, int y, int w,
                                 int h) {
  BeginPaint();
  SetFillStyle(SolidFill, colour);
  Bar(0, 0, Width - 1, Height - 1);
  if (!picture.empty()) LoadPcx(ProgramDir + picture, x, y, w, h, 0, false, false);
  EndPaint();
}

void ExerciseApp::DrawPupilName() {
  std::string text = Upper(Pupil.LastName + " " + Pupil.FirstName) + " " + Pupil.SchoolClass;
  // A long identity keeps to the room right of the last menu button, its end cut with "...".
  int left = 0;
  // Menu buttons are recognised by place: in the bottom 26 pixels and starting in the left half.
  // The text may begin 2 pixels after the rightmost of them.
  for (View* v = First; v; v = v->Next)
    if (v->Y >= Height - 26 && v->X < Width / 2) left = std::max(left, v->X + v->Width + 2);
  // The 13 is the right margin also used when the text is drawn, so the two must change together.
  const int room = Width - 13 - left;
  if (TextWidth(text) > room) {
    while (!text.empty() && TextWidth(text + "...") > room) text.pop_back();
    text += "...";
  }
  BeginPaint();
  SetColor(ShadeTable[0]);
  SetTextJustify(LeftText, CenterText);
  OutTextXY(Width - TextWidth(text) - 13, Height - 13, text);
  EndPaint();
}

void ExerciseApp::CodeEntered() {
  CheckCode();
  // CheckCode may have emptied the code, so it is tested again before a record is read or an
  // exercise started.
  if (PupilCode.empty()) return;
  ReadPupilRecord(PupilCode, Pupil);
  DrawPupilName();
  PostCommand(cmNextExercise, this);
}

void ExerciseApp::ShowScore() {
  // A copy carries the run's key into the lookup, so that the stored score does not replace the
  // running one in RunRecord.
  ScoreRecord work = RunRecord;
  ReadScoreRecord(PupilCode, work, Pupil);
  MessageBox("Score actuel:     " + Width2(RunRecord.Score) + "\r" + "Nombre d'essais:  " +
             Width2(work.Tries + 1) + "\r" + "Score Inscrit:    " + Width2(work.Score));
}

std::string ExerciseApp::ScanDataFileParameter(const std::string& extension, bool complete,
                                               bool repost) {
  std::string name = DataFileParameter(complete ? extension : "");
  if (name.empty()) {
    name = ChooseFile(ProgramDir + "*" + extension);
    // The picker's loop took the pending command.
    if (repost) PostCommand(PupilCode.empty() ? uint16_t(cmAskCode) : uint16_t(cmCodeGiven), this);
  }
  if (name.empty()) {
    PostCommand(cmQuit, this);
    return "";
  }
  RunRecord.ExerciseName = ExerciseNameOf(name);
  return complete ? CompleteFileName(name, ProgramDir, extension) : name;
}

std::string ExerciseApp::MasteryText(int score) {
  if (score >= 76) return "Exercice réussi à "_cp + Width2(score) + " %";
  if (Edition() == 2) return "ECHEC tu n'as que " + Width2(score) + " %";
  return "Exercice toujours en cours d'acquisition,\rtu n'as que " + Width2(score) +
         " %, (il faut 76%)";
}

void ExerciseApp::RecordScore() {
  // A run without a code, without a finished exercise or with exactly 0 points leaves no record
  // and shows no message. A score below zero does go through.
  if (PupilCode.empty() || ExercisesDone == 0 || RunRecord.Score == 0) return;
  int16_t error = UpdateScoreRecord(PupilCode, RunRecord, [this](const ScoreRecord& stored) {
    // The run takes over the stored count so that the tries go on whichever record wins. Stored 40
    // after 2 tries and a run of 60 give 60 with 3 tries; stored 80 after 2 tries and the same run
    // give 80 with 3. An equal score keeps the stored record.
    RunRecord.Tries = stored.Tries;
    ScoreRecord out = stored.Score < RunRecord.Score ? RunRecord : stored;
    out.Tries = Clamp16(long(out.Tries) + 1);
    return out;
  });
  ScoreWriteFailed = error != 0;
  std::string text = MasteryText(RunRecord.Score);
  // A result that could not be kept is said, not passed over in silence.
  if (ScoreWriteFailed) text += "\rLe score n'a pas pu être enregistré."_cp;
  MessageBox(text);
}

void ExerciseApp::Quit() {
  if (PupilCode.empty()) {
    Application::Quit();
    return;
  }
  // The tests run from left to right, so the question appears only when there are points and
  // exercises are left. A refusal returns without recording or quitting.
  if (RunRecord.Score == 0 || ExercisesDone >= ExerciseCount ||
      ConfirmBox("L'exercice n'est pas terminé ! Veux-tu vraiment quitter ?"_cp, "Confirmation")) {
    RecordScore();
    Application::Quit();
  }
}

std::string ExerciseApp::AboutText() const {
  return "  Pour Quarmelo\r     " + ProgramName + "\rVersion " + VersionText + "\r" +
         ExeDateText() + "\r" + "Libre pour l'école et la maison"_cp;
}

void ExerciseApp::ShowAbout() {
  ShowPictureMessage(120, 60, AboutText(), ProgramDir + "quarmelo.xgf");
}

int16_t ReportAnswer(int16_t points) {
  // Without an application the answer is 0, which a caller reads as no exercise left.
  if (!TheApplication) return 0;
  InputEvent event{};
  event.What = evCommand;
  event.Command = cmAnswerScored;
  SetInfoLow(event, points);
  // The direct call is needed because the handler writes its reply into this local event, which is
  // read just after.
  TheApplication->HandleEvent(event);
  return InfoLow(event);
}

void ReportAnswer(int16_t points, int16_t& remaining) {
  remaining = ReportAnswer(points);
}

std::string ExeDateText() {
  uint32_t packed = 0;
  if (dos::GetTime(dos::ProgramPath(), packed) != 0) return "Date du programme inconnue";
  // The high half is the DOS date: day in bits 0 to 4, month in 5 to 8, years since 1980 above.
  // 8293 gives day 5, month 3 and 1980 + 16 = 1996.
  unsigned date = packed >> 16;
  unsigned day = date & 31, month = (date >> 5) & 15, year = 1980 + (date >> 9);
  return std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year);
}
