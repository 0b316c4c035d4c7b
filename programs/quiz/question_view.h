// One question of the quiz: its statement in a box at the top, its picture framed at the right
// when it has one, and its answers as large buttons; one choice, then the verdict. The view
// puts back the screen under its boxes when it goes.
#pragma once

#include <cstdint>
#include <memory>

#include "programs/quiz/answer_button.h"
#include "programs/quiz/quiz_file.h"
#include "shell/exercise_view.h"
#include "ui/sprite.h"

class QuestionView : public ExerciseView {
 public:
  // Question `number` worth `points`; `pictureDir` holds its picture.
  QuestionView(int x, int y, int w, int h, int16_t number, int16_t points,
               const QuizQuestion& question, const std::string& pictureDir);
  ~QuestionView() override;

  void HandleEvent(InputEvent& event) override;
  void Draw() override;

  // The statement box, kept inside the view: left, top, right, bottom.
  int BoxLeft = 0, BoxTop = 30, BoxRight = 0, BoxBottom = 0;
  size_t BoxChars = 0;  // the characters of a statement line that fit the box

  QuizQuestion Question;
  std::string PicturePath;  // "" without a picture
  uint8_t Chosen = 0;
  AnswerButton* Buttons[4] = {};

 private:
  // The verdict of the choice; the question never stays open after it.
  void CheckChoice();
  void Restore(std::unique_ptr<SpriteImage>& saved, int x, int y);
  std::unique_ptr<SpriteImage> StatementSave, PictureSave;
};
