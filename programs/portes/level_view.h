// One level of portes on screen: the guardian's question in a bubble and one to three doors
// that the pupil clicks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "programs/portes/door_levels.h"
#include "shell/commands.h"
#include "ui/panels.h"
#include "ui/view.h"

constexpr int kDoorWidth = 210, kDoorHeight = 320;

class DoorView : public ThreeLineBubble {
 public:
  // lines: the door's row of the level; doorPicture: a collection whose image 1 is the door.
  DoorView(int x, int y, int16_t number, const std::array<std::string, 4>& lines,
           const std::string& doorPicture);
  void HandleEvent(InputEvent& event) override;  // a left release inside posts cmCheckAnswer
  void Draw() override;

  int16_t DoorNumber;
  std::array<std::string, 3> Shown;
  std::string DoorPicture;
};

class LevelView : public View {
 public:
  // onDoor runs when the pupil has clicked a door (ChosenDoor tells which).
  LevelView(int x, int y, int w, int h, int16_t maxPoints, const LevelRecord& level,
            const std::string& doorPicture, std::function<void(LevelView&)> onDoor);
  void HandleEvent(InputEvent& event) override;
  void Draw() override;

  int16_t MaxPoints;
  const LevelRecord& Level;
  int16_t ChosenDoor = 0;
  std::array<std::string, 3> Question;

 private:
  std::function<void(LevelView&)> OnDoor;
};

// The chosen door is none of the level's right doors.
bool WrongDoor(const LevelView& view);
bool WrongDoor(const LevelRecord& level, int16_t door);

// The failure box's lines for a wrong door at `level` (1 to 10) with the run's score.
std::array<std::string, 3> WrongDoorLines(int level, int score);
