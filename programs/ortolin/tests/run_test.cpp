// Whole runs of ortolin as a pupil plays them: she looks at the board in front of her (its A, P
// and Q), works out where to click and closes each message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <source_location>

#include "platform/cp437.h"
#include "platform/graph/framebuffer.h"
#include "programs/ortolin/ortolin_app.h"
#include "programs/ortolin/parallel_view.h"
#include "programs/ortolin/perpendicular_view.h"
#include "tests/program_harness.h"
#include "ui/draw.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};

ApplicationFactory Ortolin() {
  return [] { return std::make_unique<OrtolinApp>(); };
}

Launch WithZoe() {
  Launch run;
  run.programName = "ortolin";
  run.params = {"ZOE"};
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  return run;
}

OrtolinApp* App() {
  return dynamic_cast<OrtolinApp*>(TheApplication);
}

PerpendicularView* Current() {
  OrtolinApp* app = App();
  return app ? dynamic_cast<PerpendicularView*>(app->CurrentExercise) : nullptr;
}

using BoardAct = std::function<void(Pupil&, PerpendicularView&)>;

// Runs `act` once board `number` (from 1) is in front of the pupil, no message open.
void OnBoard(Pupil& pupil, int number, BoardAct act, int patience = 2000) {
  pupil.Then([=](Pupil& p) {
    PerpendicularView* board = Current();
    if (!board || board->Number != number || App()->ExercisesDone != number - 1 ||
        !p.OpenDialogs().empty()) {
      if (patience == 0) {
        ADD_FAILURE() << "board " << number << " never came";
        return;
      }
      p.Wait(1);
      OnBoard(p, number, act, patience - 1);
      return;
    }
    act(p, *board);
  });
}

// A board point as the pupil clicks it on the screen, after a pause longer than a double click.
void ClickAt(Pupil& p, const PerpendicularView& board, double x, double y) {
  int ox = 0, oy = 0;
  board.ScreenOrigin(ox, oy);
  p.Wait(6).Click(ox + int(std::lround(x)), oy + int(std::lround(y)));
}

// The foot of the perpendicular from A, or a point of the parallel through A 60 to 100 pixels
// from it (Manhattan) on the side where the board leaves room.
void ClickRight(Pupil& p, const PerpendicularView& board) {
  double ax = board.A.x, ay = board.A.y;
  double dx = board.Q.x - board.P.x, dy = board.Q.y - board.P.y;
  if (!dynamic_cast<const ParallelView*>(&board)) {
    double t = ((ax - board.P.x) * dx + (ay - board.P.y) * dy) / (dx * dx + dy * dy);
    ClickAt(p, board, board.P.x + t * dx, board.P.y + t * dy);
    return;
  }
  double unit = std::fabs(dx) + std::fabs(dy);
  for (int side : {1, -1}) {
    double reach = 0;
    while (reach < 100) {
      double x = ax + side * (reach + 1) * dx / unit, y = ay + side * (reach + 1) * dy / unit;
      if (x < 0.5 || y < 0.5 || x > 298.5 || y > 298.5) break;
      reach += 1;
    }
    if (reach >= 60) {
      ClickAt(p, board, ax + side * reach * dx / unit, ay + side * reach * dy / unit);
      return;
    }
  }
  ADD_FAILURE() << "no room on the parallel";
}

// The first point of the board (in rows) whose click gets `verdict`.
void ClickFor(Pupil& p, const PerpendicularView& board, uint16_t verdict) {
  bool parallel = dynamic_cast<const ParallelView*>(&board) != nullptr;
  for (int16_t y = 1; y < 299; ++y)
    for (int16_t x = 1; x < 299; ++x) {
      BoardPoint m{x, y};
      uint16_t got = parallel ? CheckParallelPoint(board.A, board.P, board.Q, m)
                              : CheckPerpendicularFoot(board.A, board.P, board.Q, m);
      if (got == verdict) {
        ClickAt(p, board, x, y);
        return;
      }
    }
  ADD_FAILURE() << "no click gets " << verdict;
}

// Closes the message the click brought.
void Close(Pupil& p) {
  p.AwaitDialog(" INFO ").Key("Enter");
}

void Instructions(Pupil& pupil) {
  pupil.AwaitText("de la perpendiculaire, passant par A").Key("Enter");
}

// Boards from..to clicked right at once.
void PlayRight(Pupil& pupil, int from, int to) {
  for (int n = from; n <= to; ++n) {
    OnBoard(pupil, n, [n](Pupil& p, PerpendicularView& board) {
      ClickRight(p, board);
      Close(p);
      if (n == 5) p.AwaitText("Il faut placer un point de la parallèle").Key("Enter");
    });
  }
}

// Zoé's first try, with this score.
void ExpectRecord(const Outcome& out, int16_t score,
                  std::source_location where = std::source_location::current()) {
  harness::ExpectResult(out, "ZOE", {"", "ORTOLIN", 1, score}, where);
}

int Count(const Outcome& out, const std::string& message) {
  return int(std::count_if(out.dialogs.begin(), out.dialogs.end(),
                           [&](const harness::Dialog& d) { return d.text == message; }));
}

}  // namespace

TEST(OrtolinRun, TenBoardsRightRecordAHundred) {
  Launch run = WithZoe();
  Instructions(run.pupil);
  for (int n = 1; n <= 10; ++n) {
    OnBoard(run.pupil, n, [n](Pupil& p, PerpendicularView& board) {
      // The boards pile up 3 pixels apart, blue then magenta, each over the one before.
      int k = n - 1;
      EXPECT_EQ(board.X, 10 + 3 * k);
      EXPECT_EQ(board.Y, 10 + 3 * k);
      EXPECT_EQ(board.Width, 300);
      EXPECT_EQ(dynamic_cast<ParallelView*>(&board) != nullptr, k >= 5) << n;
      int fill = k <= 4 ? ShadeTable[2] : 5;
      EXPECT_EQ(board.BackColour, fill);
      EXPECT_EQ(board.LineColour, ShadeTable[13]);
      const uint8_t* screen = gfx::Page(0);
      auto at = [&](int x, int y) { return int(screen[y * gfx::Width() + x]); };
      EXPECT_EQ(at(board.X + 1, board.Y + 1), fill) << n;
      EXPECT_EQ(at(board.X, board.Y + 150), ShadeTable[7]) << n;
      if (k > 0) {
        EXPECT_EQ(at(board.X - 3, board.Y + 150), ShadeTable[7]) << "board " << k;
      }
      ClickRight(p, board);
      Close(p);
      if (n == 5) {
        p.AwaitText("Il faut placer un point de la parallèle").Then([](Pupil&) {
          // Board 5 is gone and board 6 not there yet.
          EXPECT_EQ(Current(), nullptr);
          EXPECT_EQ(App()->ExercisesDone, 5);
        });
        p.Key("Enter");
      }
    });
  }
  run.pupil.AwaitText("Exercice réussi à 100 %").Key("Enter");
  Outcome out = harness::RunProgram(Ortolin(), run);
  harness::ExpectCleanRun(out);
  for (int n = 1; n <= 10; ++n)
    EXPECT_EQ(Count(out, "Exercice " + std::to_string(n) + " réussi!"), 1) << out.Describe();
  EXPECT_FALSE(out.SawMessage("C'est raté"));
  EXPECT_FALSE(out.SawDialog("Confirmation"));
  EXPECT_TRUE(out.Saw("Perpendiculaires et Parallèles"));
  EXPECT_TRUE(out.Saw("MARTIN ZOé CM2"));
  ExpectRecord(out, 100);
}

// Clicks off the line or too near A cost nothing; the one wrong click of board 1 costs 1.
TEST(OrtolinRun, OneWrongClickRecordsNinetyNine) {
  Launch run = WithZoe();
  Instructions(run.pupil);
  OnBoard(run.pupil, 1, [](Pupil& p, PerpendicularView& board) {
    ClickFor(p, board, cmNotOnLine);
    Close(p);
    ClickFor(p, board, cmNotOnLine);
    Close(p);
    ClickFor(p, board, cmPointWrong);
    Close(p);
    ClickRight(p, board);
    Close(p);
  });
  PlayRight(run.pupil, 2, 5);
  OnBoard(run.pupil, 6, [](Pupil& p, PerpendicularView& board) {
    ClickFor(p, board, cmTooNear);
    Close(p);
    ClickFor(p, board, cmTooNear);
    Close(p);
    ClickRight(p, board);
    Close(p);
  });
  PlayRight(run.pupil, 7, 10);
  run.pupil.AwaitText("Exercice réussi à 99 %").Key("Enter");
  Outcome out = harness::RunProgram(Ortolin(), run);
  harness::ExpectCleanRun(out);
  EXPECT_EQ(Count(out, "Il faut cliquer sur la droite"), 2) << out.Describe();
  EXPECT_EQ(Count(out, "Il faut cliquer suffisemment loin"), 2) << out.Describe();
  EXPECT_EQ(Count(out, "C'est raté"), 1) << out.Describe();
  ExpectRecord(out, 99);
}

// Ten wrong clicks, then the right one: the exercise is won with 0 points; one more wrong click
// ends it with 0 all the same, and the next board comes.
TEST(OrtolinRun, TheEleventhWrongClickEndsTheBoard) {
  for (int wrong : {10, 11}) {
    Launch run = WithZoe();
    Instructions(run.pupil);
    OnBoard(run.pupil, 1, [wrong](Pupil& p, PerpendicularView& board) {
      for (int i = 0; i < wrong; ++i) {
        ClickFor(p, board, cmPointWrong);
        Close(p);
      }
      if (wrong == 10) {
        p.Wait(2).Then([](Pupil&) { EXPECT_EQ(Current()->Points, 0); });
        ClickRight(p, board);
      }
      Close(p);  // "Exercice 1 réussi!" or "On passe au suivant!"
    });
    OnBoard(run.pupil, 2, [](Pupil& p, PerpendicularView&) {
      EXPECT_EQ(App()->RunRecord.Score, 0);
      EXPECT_EQ(App()->ExercisesDone, 1);
      p.Key("Alt-Q");  // a run without points ends without a question or a record
    });
    Outcome out = harness::RunProgram(Ortolin(), run);
    harness::ExpectCleanRun(out);
    EXPECT_EQ(Count(out, "C'est raté"), wrong) << out.Describe();
    EXPECT_EQ(Count(out, "On passe au suivant!"), wrong == 11 ? 1 : 0) << out.Describe();
    EXPECT_EQ(Count(out, "Exercice 1 réussi!"), wrong == 10 ? 1 : 0) << out.Describe();
    EXPECT_FALSE(out.SawDialog("Confirmation"));
    harness::ExpectResults(out, "ZOE", {});
  }
}

// F1 opens the help on the perpendicular first, on the parallel from the sixth board; the
// scores window's page key turns no board.
TEST(OrtolinRun, HelpPagesAndTheScoresWindow) {
  Launch run = WithZoe();
  Instructions(run.pupil);
  PlayRight(run.pupil, 1, 1);
  OnBoard(run.pupil, 2, [](Pupil& p, PerpendicularView& board) {
    p.Key("Alt-I").AwaitDialog("SCORES").Key("PgDn").Key("Enter");
    p.Then([&board](Pupil& q) {
      EXPECT_EQ(Current(), &board);
      EXPECT_EQ(App()->ExercisesDone, 1);
      EXPECT_TRUE(q.OpenDialogs().empty());
    });
    ClickRight(p, board);
    Close(p);
  });
  OnBoard(run.pupil, 3, [](Pupil& p, PerpendicularView& board) {
    p.Key("F1").AwaitNewText("Le pied de la perpendiculaire").Key("PgDn").Key("Enter");
    p.Then([&board](Pupil&) { EXPECT_EQ(Current(), &board); });
    ClickRight(p, board);
    Close(p);
  });
  PlayRight(run.pupil, 4, 5);
  OnBoard(run.pupil, 6, [](Pupil& p, PerpendicularView&) {
    p.Key("F1").AwaitNewText("La parallèle passant par A").Key("Enter");
    p.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter");
    p.AwaitText("tu n'as que 50 %").Key("Enter");
  });
  Outcome out = harness::RunProgram(Ortolin(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawDialog("AIDE"));
  EXPECT_TRUE(out.Saw("Comment viser")) << "PgDn turned the help's page";
  ExpectRecord(out, 50);
}
