/*
 * Runs a single pay slip in two passes through MakeExercise. The first pass asks for the salary
 * and the job and posts a command; the second builds the slip from the stored answers. HandleEvent
 * adds the calculator only once a slip exists, so Calc stays null during the dialog pass.
 */
#include "programs/wageslip/wageslip_app.h"

#include "platform/graph/graph.h"
#include "programs/wageslip/pay_amounts.h"
#include "programs/wageslip/pay_slip_view.h"
#include "programs/wageslip/salary_dialog.h"
#include "ui/calculator.h"
#include "ui/sprite.h"

WageslipApp::WageslipApp() {
  ExerciseCount = 1;
  ExercisesDone = 0;
  FirstTime = true;
  VersionText = std::string("2");
}

void WageslipApp::Draw() {
  const int w = 160, h = 236;
  DrawBackground(15, "grognon.pcx", 0, 0, w, h);
  BeginPaint();
  SpriteImage tile;
  tile.InitCapture(0, 0, w, h);
  // The background already fills the top left tile, so the loop copies it to the other seven
  // places.
  if (tile.OK())
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 3; ++i)
        if (i != 0 || j != 0) tile.Draw(w * i, h * j, CopyPut);
  EndPaint();
  ExerciseApp::Draw();
}

View* WageslipApp::MakeExercise(int16_t) {
  if (FirstTime) {
    FirstTime = false;
    SalaryRecord record;
    record.Set(Salary, Job);
    ExecView(new SalaryDialog(100, 100, 150, 80), &record);
    Salary = record.SalaryText();
    Job = record.JobText();
    // One empty answer is enough to quit.
    PostCommand(Salary.empty() || Job.empty() ? uint16_t(cmQuit) : uint16_t(cmNextExercise), this);
    return nullptr;
  }
  Salary = NormaliseSalary(Salary);
  return new PaySlipView(8, 8, 448, 363, Salary, Job);
}

void WageslipApp::HandleEvent(InputEvent& event) {
  const bool next = event.What == evCommand && event.Command == cmNextExercise;
  ExerciseApp::HandleEvent(event);
  if (next && CurrentExercise && !Calc) {
    Calc = new Calculator(460, 8);
    Insert(Calc);
    Calc->Show();
  }
}
