// The maze view: 26 rooms on 8 rows in perspective, the lines between them, the rocket marker
// of the pupil, the goal under room z and the force gauge. The pupil walks from a to z; a move
// down needs a value not smaller, a move up a value not greater, and a refused move shakes the
// screen and costs force.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/command_ranges.h"
#include "ui/sprite.h"
#include "ui/view.h"

class ForceBar;
class RoomButton;

enum : uint16_t {
  cmRoomClicked = 1002,
  cmMazeSolved = 1003,
  cmFindRoom = 1007,
  cmFatalError = 1019
};
static_assert(CommandsOf(CommandOwner::Program,
                         {cmRoomClicked, cmMazeSolved, cmFindRoom, cmFatalError}));

// For each room its neighbours up-left, up-right, down-right and down-left ('$': none).
extern const char* const RoomNeighbours[26];
// The keys that name those four directions, in the same order.
constexpr char kMoveKeys[4] = {'7', '9', '3', '1'};

struct RoomPoint {
  int X, Y;
};
// Where the room of `letter` stands in a lattice of w x h (ega: the EGA driver's rows).
RoomPoint RoomPosition(char letter, int w, int h, bool ega);
// The maze's points: (L - E) / L x 100 shared among N mazes, plus 1; never below 0.
int16_t ComputeForce(int pathLength, int wrongMoves, int mazeCount);

class RoomLattice : public View {
 public:
  // `fileName` is the maze file as the application completed it, `exerciseName` the run's key.
  RoomLattice(int x, int y, int w, int h, const std::string& exerciseName,
              const std::string& fileName);
  ~RoomLattice() override;

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  std::string ErrorText() override;

  RoomPoint RoomPosition(char letter) const;
  RoomButton* CurrentRoom();
  bool MoveAllowed(char letter);
  void MoveToRoom(char letter);
  void WrongMove();
  int16_t ComputeForce() const;
  void NextMaze();

  void PlaceMarkerAtStart();
  void ShowMarker();
  void HideMarker();

  ForceBar* Gauge = nullptr;  // the force bar, a child
  std::string ExerciseName;
  std::string FileName;
  std::string Title;
  int16_t ExerciseIndex = 1;
  int16_t MazeCount = 0;
  std::string Path = "$";
  int16_t WrongMoves = 0;
  int16_t MarkerX = 0, MarkerY = 0;
  std::unique_ptr<SpriteImage> Marker;
  std::unique_ptr<SpriteImage> UnderMarker;
};

// The room of that letter in the lattice, asked of the rooms themselves; nullptr when none.
RoomButton* FindRoom(View& lattice, char letter);
// A picture of the maze that did not load: its error and its name in a message box, then the
// fatal end.
void PictureFailed(View* sender, const SpriteImage& picture, const std::string& name);
// A run that cannot go on: nothing of it will be recorded, and the application is told.
void PostFatalError(View* sender);
