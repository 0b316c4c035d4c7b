// portes: the castle of logic doors. Ten levels read from a ".dat" series; at each the pupil
// clicks the door he thinks right. A wrong door ends the game at once with a comment and the
// score, which portes records itself; every recorded run makes a level worth one point less.
#pragma once

#include <cstdint>
#include <string>

#include "programs/portes/door_levels.h"
#include "shell/exercise_app.h"

class LevelView;

enum : uint16_t { cmShowIntro = 1873 };
static_assert(CommandsOf(CommandOwner::Program, {cmShowIntro}));

class PortesApp : public ExerciseApp {
 public:
  explicit PortesApp(int16_t count);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  // Records a run that passed a level with points (the better of it and the stored one, one
  // more try), then ends without a question.
  virtual void RecordScoreAndEnd();

  // The per-series file (series name + suffix) beside the program when it exists, else the
  // default; a name inside ProgramDir.
  std::string SeriesFile(const std::string& suffix, const std::string& fallback) const;

  std::string DataFile;
  std::string SeriesName;  // the data file's base name
  bool FirstTime = true;
  DoorLevels Data;
  LevelView* CurrentLevel = nullptr;

 private:
  void ShowIntro();
  void StartDoorLevel();
  void DoorChosen(LevelView& level);
};
