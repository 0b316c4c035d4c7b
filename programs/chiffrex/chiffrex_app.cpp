/*
 * Builds each card on request, its numbers drawn after Randomize, over a painted backdrop.
 */
#include "programs/chiffrex/chiffrex_app.h"

#include "platform/graph/graph.h"
#include "programs/chiffrex/digit_places_view.h"
#include "shell/random.h"

ChiffrexApp::ChiffrexApp() {
  Randomize();
  ExerciseCount = 5;
  ExercisesDone = 0;
}

View* ChiffrexApp::MakeExercise(int16_t number) {
  // Card 1 gives 12, card 5 gives 24; card_reader.cpp repeats this formula.
  int offset = 3 * (number - 1) + 12;
  return new DigitPlacesView(offset, offset, 448, 320, number);
}

void ChiffrexApp::Draw() {
  DrawBackground(Cyan, "souris2.pcx", 465, 110, 200, 344);
  ExerciseApp::Draw();
}
