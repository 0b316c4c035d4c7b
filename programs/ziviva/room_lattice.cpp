/*
 * Runs the walk through a maze. Keys and room clicks arrive in HandleEvent, which asks MoveAllowed
 * and then calls MoveToRoom or WrongMove. Those change Path and WrongMoves, from which
 * ComputeForce derives the points for the gauge and the report. Reaching z posts cmMazeSolved,
 * which comes back to HandleEvent and starts NextMaze. UnderMarker holds the pixels beneath the
 * marker while it is up, so the marker must be hidden before its position changes.
 */
#include "programs/ziviva/room_lattice.h"

#include <cmath>
#include <cstring>

#include "foundation/events.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/ziviva/force_bar.h"
#include "programs/ziviva/maze_file.h"
#include "programs/ziviva/room_button.h"
#include "shell/exercise_app.h"
#include "shell/screen_shake.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace {
constexpr const char* kMazePictures = "ziviva.xgf";  // image 1 the marker, image 2 the goal
constexpr size_t kFullPath = 26;
}  // namespace

const char* const RoomNeighbours[26] = {"$$ed", "$$fe", "$$gf", "$ah$", "abih", "bcji", "c$$j",
                                        "delk", "efml", "fgnm", "$ho$", "hipo", "ijqp", "j$$q",
                                        "klsr", "lmts", "mnut", "$ov$", "opwv", "pqxw", "q$$x",
                                        "rsy$", "stzy", "tu$z", "vw$$", "wx$$"};

RoomPoint RoomPosition(char letter, int w, int h, bool ega) {
  const int cw = w / 8, ch = ega ? (h - 10) / 9 : h / 9;
  const int n = letter - 'a' + 1;
  // Dividing by 3.55 splits the letters into rows of 3, 4, 3, 4, 3, 4, 3 and 2: c (3 / 3.55) is in
  // row 1, d (4 / 3.55) in row 2. t runs from 1 to 7 over a pair of rows, and column starts again
  // at 1 when t is 4.
  const int row = int(std::trunc(n / 3.55)) + 1;
  const int t = ((n - 1) % 7) + 1;
  const int column = (t % 4) + (t / 4);
  RoomPoint p;
  // The factor (row + 8) / 16 grows from 9/16 in row 1 to 1 in row 8, which spreads the lower
  // rows. At 640 x 480 without EGA, cw is 80 and ch 53: room a lands at 130, 53 and room z at 440,
  // 424.
  p.Y = ega ? (row - 1) * ch + ch + 10 : ((row - 1) * ch * (row + 8)) / 16 + ch;
  if (row == 8)
    p.X = (column * 2 * cw * 16) / 16 + cw / 2 + cw;
  else if (row % 2 == 1)
    p.X = (column * 2 * cw * (row + 8)) / 16 + cw / 2;
  else
    p.X = ((column * 2 * cw - cw) * (row + 8)) / 16 + cw / 2;
  return p;
}

int16_t ComputeForce(int pathLength, int wrongMoves, int mazeCount) {
  if (pathLength < 1) pathLength = 1;
  if (mazeCount < 1) mazeCount = 1;
  double r = double(pathLength - wrongMoves) / pathLength * 100;
  // A path of 8 with 2 wrong moves and 2 mazes: 75 / 2 is cut to 37, plus 1 gives 38. More wrong
  // moves than steps can bring it down to 0.
  double force = std::trunc(r / mazeCount) + 1;
  if (force < 0) return 0;
  return int16_t(force > 32767 ? 32767 : force);
}

RoomButton* FindRoom(View& lattice, char letter) {
  InputEvent query{};
  query.What = evCommand;
  query.Command = cmFindRoom;
  SetInfoNumber(query, uint8_t(letter));
  // Handed straight to the lattice rather than posted, so the answer is in query on return.
  lattice.HandleEvent(query);
  return query.What == 0 ? static_cast<RoomButton*>(query.Info) : nullptr;
}

void PostFatalError(View* sender) {
  // Cleared at once: a quit that overtakes the fatal end must not record the run either.
  if (auto* app = dynamic_cast<ExerciseApp*>(TheApplication)) app->PupilCode.clear();
  PostCommand(cmFatalError, sender);
}

void PictureFailed(View* sender, const SpriteImage& picture, const std::string& name) {
  MessageBox(picture.ErrorText() + "\r" + name);
  PostFatalError(sender);
}

RoomLattice::RoomLattice(int x, int y, int w, int h, const std::string& exerciseName,
                         const std::string& fileName)
    : View(x, y, w, h), ExerciseName(exerciseName.substr(0, 8)), FileName(fileName) {
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    RoomPoint p = RoomPosition(letter);
    // The offsets put the lattice point near the middle of the 66 x 36 box, where the lines of
    // Draw meet.
    auto* room = new RoomButton(p.X - 30, p.Y - 15, letter);
    Insert(room);
    if (letter == 'a') room->Select();
  }
  Gauge = new ForceBar(*this);
  Insert(Gauge);
  // Last, because it looks the rooms up among the children inserted above.
  LoadExercise(*this);
}

RoomLattice::~RoomLattice() = default;

RoomPoint RoomLattice::RoomPosition(char letter) const {
  bool ega = TheApplication && TheApplication->GraphDriver == EGA;
  return ::RoomPosition(letter, Width, Height, ega);
}

std::string RoomLattice::ErrorText() {
  switch (ErrorCode) {
    case 2:
      return "Fichier de données inaccessible."_cp;
    case 4:
      return "Erreur en lecture du fichier de données."_cp;
    case 103:
      return "Fichier images invalide ou absent."_cp;
    default:
      return View::ErrorText();
  }
}

RoomButton* RoomLattice::CurrentRoom() {
  // The focus may be on a child that is no room, such as the gauge; room a then stands in.
  if (auto* room = dynamic_cast<RoomButton*>(FocusedChild())) return room;
  return FindRoom(*this, 'a');
}

int16_t RoomLattice::ComputeForce() const {
  return ::ComputeForce(int(Path.size()), WrongMoves, MazeCount);
}

bool RoomLattice::MoveAllowed(char letter) {
  RoomButton* target = letter == '$' ? nullptr : FindRoom(*this, letter);
  RoomButton* current = CurrentRoom();
  if (!target || !current) return false;
  const char* around = RoomNeighbours[current->Letter() - 'a'];
  const char* at = std::strchr(around, letter);
  if (!at) return false;
  const int p = int(at - around) + 1;
  // Places 1 and 2 are the upper neighbours, 3 and 4 the lower ones. Equal values pass both ways.
  return p <= 2 ? target->Value <= current->Value : target->Value >= current->Value;
}

void RoomLattice::MoveToRoom(char letter) {
  Gauge->Show();
  RoomButton* target = FindRoom(*this, letter);
  if (!target) return;
  // A path of 26 entries, the "$" included, ends the maze at the next allowed move, wherever it
  // leads.
  if (Path.size() >= kFullPath) {
    ShakeScreen();
    PostCommand(cmMazeSolved, this);
    return;
  }
  // Before the rooms are redrawn and the marker moves: it pastes saved pixels back at the present
  // MarkerX and MarkerY.
  HideMarker();
  RoomButton* current = CurrentRoom();
  current->Unselect();
  current->Show();
  target->Select();
  // Going back to a room already on the path cuts off the loop: "$eim" and a move to i give "$ei".
  // The shorter path also makes each wrong move weigh more in ComputeForce.
  size_t at = Path.find(letter);
  if (at != std::string::npos)
    Path.resize(at + 1);
  else
    Path += letter;
  target->Show();
  int ox, oy;
  target->ScreenOrigin(ox, oy);
  if (ox - 40 <= 0) {
    MarkerX = 0;
    MarkerY = int16_t(oy - 20);
  } else {
    MarkerX = int16_t(ox - 50);
    MarkerY = int16_t(oy - 30);
  }
  ShowMarker();
  if (letter == 'z') PostCommand(cmMazeSolved, this);
}

void RoomLattice::WrongMove() {
  ShakeScreen();
  // Counted before the gauge is shown, which computes the force anew and may end the run. With one
  // maze and Path still "$", the first wrong move leaves force 1, the second 0.
  ++WrongMoves;
  Gauge->Show();
}

void RoomLattice::NextMaze() {
  auto* app = dynamic_cast<ExerciseApp*>(TheApplication);
  // Must come before Path and WrongMoves are reset, since the force is computed from them. Three
  // faultless mazes report 34 each, 102 in all, hence the cap below.
  int16_t remaining = ReportAnswer(ComputeForce());
  // The first edition does not cap the run: ziviva does, after each maze.
  if (app && app->RunRecord.Score > 100) app->RunRecord.Score = 100;
  if (remaining <= 0) {
    HideMarker();
    Gauge->Show();
    PostCommand(cmQuit, this);
    return;
  }
  if (remaining == 1)
    MessageBox("Tu arrives au dernier exercice !");
  else
    MessageBox("Encore "_cp + std::to_string(remaining) + " exercices à faire !\r"_cp +
               "La Force est de nouveau avec toi! ");
  ++ExerciseIndex;
  LoadExercise(*this);
  // LoadExercise has already shown its message and posted the fatal end.
  if (!Valid()) return;
  // The order matters: the marker is lifted from its old place before PlaceMarkerAtStart changes
  // the position, and the old gauge is wiped before Rebuild has its background saved again.
  HideMarker();
  Gauge->DrawBackground();
  PlaceMarkerAtStart();
  Path = "$";
  WrongMoves = 0;
  Gauge->Rebuild = true;
  State &= ~sfVisible;
  Show();
  // Does nothing if Draw has already put the marker up.
  ShowMarker();
}

void RoomLattice::PlaceMarkerAtStart() {
  if (!Marker) {
    Marker = std::make_unique<SpriteImage>();
    Marker->InitLoad(ProgramDir + kMazePictures, 1);
    if (!Marker->OK()) {
      ErrorCode = 103;
      PictureFailed(this, *Marker, kMazePictures);
      return;
    }
  }
  // A picture that failed once stays in Marker, so later calls leave here without a second
  // message.
  if (!Marker->OK()) return;
  RoomPoint a = RoomPosition('a');
  MarkerX = int16_t(a.X - 80);
  MarkerY = int16_t(a.Y - 45);
}

void RoomLattice::ShowMarker() {
  // UnderMarker also serves as the sign that the marker is up. Capturing a second time would save
  // the marker itself as background.
  if (!Marker || !Marker->OK() || UnderMarker) return;
  BeginPaint();
  UnderMarker = std::make_unique<SpriteImage>();
  UnderMarker->InitCapture(MarkerX, MarkerY, Marker->Width, Marker->Height);
  Marker->Draw(MarkerX, MarkerY, 5);
  EndPaint();
}

void RoomLattice::HideMarker() {
  if (!UnderMarker) return;
  BeginPaint();
  UnderMarker->Draw(MarkerX, MarkerY, CopyPut);
  EndPaint();
  UnderMarker.reset();
}

void RoomLattice::Draw() {
  BeginPaint();
  SetColor(11);
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    RoomPoint from = RoomPosition(letter);
    // The two lower neighbours are enough: the upper ones are the same links seen from the room
    // below.
    for (int k : {2, 3}) {
      char to = RoomNeighbours[letter - 'a'][k];
      if (to == '$') continue;
      RoomPoint p = RoomPosition(to);
      Line(from.X, from.Y, p.X, p.Y);
    }
  }
  EndPaint();
  PlaceMarkerAtStart();
  ShowMarker();
  SpriteImage goal;
  goal.InitLoad(ProgramDir + kMazePictures, 2);
  if (!goal.OK()) {
    PictureFailed(this, goal, kMazePictures);
    return;
  }
  RoomPoint z = RoomPosition('z');
  BeginPaint();
  goal.Draw(z.X, z.Y - 30, 5);
  EndPaint();
}

void RoomLattice::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  switch (event.What) {
    case evKeyDown: {
      // memchr compares a single byte, so a code such as 0x137 would otherwise pass for '7'
      // (0x37).
      if (event.KeyCode > 255) break;
      const char* key = static_cast<const char*>(std::memchr(kMoveKeys, event.KeyCode, 4));
      if (!key) break;
      RoomButton* current = CurrentRoom();
      if (!current) break;
      // The key's place in kMoveKeys is also the place in the neighbour string. From room a
      // ("$$ed"), '3' leads to e, while '7' finds '$' and counts as a wrong move.
      char to = RoomNeighbours[current->Letter() - 'a'][key - kMoveKeys];
      if (to != '$' && MoveAllowed(to))
        MoveToRoom(to);
      else
        WrongMove();
      event.What = 0;
      break;
    }
    case evCommand:
      if (event.Command == cmRoomClicked) {
        char letter = char(InfoNumber(event));
        RoomButton* current = CurrentRoom();
        // The range test also keeps out 0, which strchr would find at the string's end. A click on
        // a room that is no neighbour, the current one included, costs a wrong move.
        bool near = current && letter >= 'a' && letter <= 'z' &&
                    std::strchr(RoomNeighbours[current->Letter() - 'a'], letter);
        if (near && MoveAllowed(letter))
          MoveToRoom(letter);
        else
          WrongMove();
        event.What = 0;
      } else if (event.Command == cmMazeSolved) {
        NextMaze();
        event.What = 0;
      }
      break;
    default:
      break;
  }
}
