// quiz: the multiple-choice quiz of the teacher, one question at a time under the quiz's
// title, one try each; a background picture may be named after the quiz file.
#pragma once

#include <cstdint>
#include <string>

#include "programs/quiz/quiz_file.h"
#include "shell/exercise_app.h"

class QuizApp : public ExerciseApp {
 public:
  QuizApp();

  void HandleEvent(InputEvent& event) override;
  // The background picture, the title bar, then the status bar.
  void Draw() override;
  // The announcement before the first question, then question `number`.
  View* MakeExercise(int16_t number) override;

  std::string QuizFile;
  std::string PictureFile = "vide";
  QuizHeader Header;
};

// A parameter as the quiz reads it: an absolute path as given, else beside the program.
std::string QuizParameterPath(const std::string& param);
