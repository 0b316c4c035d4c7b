// duvizode: ten stories of a walk from a ".chp" file, shuffled; the pupil draws each journey
// on a distance-time graph and checks it once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "programs/duvizode/story_file.h"
#include "shell/exercise_app.h"

class StoryTextView;

// The stories of a ".chp" file, or why it cannot serve (cannot be opened or read, fewer than
// ten stories).
StorySet ReadStories(const std::string& fileName);

class DuvizodeApp : public ExerciseApp {
 public:
  explicit DuvizodeApp(int16_t count);

  void Draw() override;

  // Reads DataFileName and shuffles its stories; a file that cannot serve is said to the pupil
  // and ends the run before any exercise (false).
  bool ReadStoryFile();
  // The story of that number with its text below the graph; none (and the run ends) without
  // stories.
  View* MakeExercise(int16_t number) override;

  std::string DataFileName;
  std::vector<Story> Stories;  // the 10 stories in shuffled order
  StoryTextView* TextView = nullptr;
};
