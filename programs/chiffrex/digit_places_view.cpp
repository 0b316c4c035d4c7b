#include "programs/chiffrex/digit_places_view.h"

#include <cstdio>
#include <vector>

#include "foundation/helpers.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "shell/random.h"
#include "shell/shuffle.h"
#include "ui/color_button.h"
#include "ui/dialogs.h"
#include "ui/draw.h"

namespace {

const int kFieldY[5] = {77, 125, 173, 205, 253};

const std::vector<std::string>& PlaceNames() {
  static const std::vector<std::string> names = {"milliers",  "centaines",   "dizaines",
                                                 "unités"_cp, "dixièmes"_cp, "centièmes"_cp};
  return names;
}

const int kPositions[6] = {1, 2, 3, 4, 6, 7};

}  // namespace

int PlaceDigitPosition(const std::string& placeName) {
  const auto& names = PlaceNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == placeName) return kPositions[i];
  return 0;
}

int PlaceDigit(const std::string& numberText, const std::string& placeName) {
  int pos = PlaceDigitPosition(placeName);
  if (pos < 1 || size_t(pos) > numberText.size()) return 0;
  char c = numberText[size_t(pos - 1)];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

void MakeDigitPlacesProblem(DigitPlacesView& view) {
  // The whole part is drawn first, then the hundredths; kept in whole hundredths so the text
  // is exactly the number drawn.
  int whole = Random(10000);
  int cents = Random(100);
  char text[16];
  std::snprintf(text, sizeof text, "%4d.%02d", whole, cents);
  view.NumberText = text;
  std::vector<std::string> names = PlaceNames();
  CyclicShuffle(names);
  for (size_t i = 0; i < view.Places.size(); ++i) view.Places[i] = names[i];
}

std::string NormalizeAmount(std::string text) {
  size_t decimalEnd = 0;
  bool removed = false;
  // Positions are 1-based as the pupil counts them; a separator right behind a removed one
  // moves into the scanned place and is passed over, so it stays and makes the answer wrong.
  for (size_t pos = 1; pos <= text.size() && pos <= 10; ++pos) {
    char c = text[pos - 1];
    if (c == '.' || c == ',') {
      text.erase(pos - 1, 1);
      decimalEnd = pos + 1;
      removed = true;
    }
  }
  if (!removed) decimalEnd = text.size() + 2;
  while (text.size() < decimalEnd && text.size() < 10) text += '0';
  return text;
}

int CheckDigitPlacesAnswers(DigitPlacesView& view) {
  std::string answers[5];
  for (int i = 1; i <= 5; ++i) {
    AmountField* field = view.Field(i);
    if (!field) return i;
    std::string record(size_t(field->DataSize()), '\0');
    field->GetData(record.data());
    answers[i - 1] = record.substr(1, uint8_t(record[0]));
  }
  // An empty answer is no answer, even where the zeros it would be completed with are right.
  bool fifthEmpty = answers[4].empty();
  answers[4] = NormalizeAmount(answers[4]);
  for (int i = 1; i <= 5; ++i) {
    int32_t value = 0;
    if (!ReadWhole(answers[i - 1], value) || value != view.Expected[size_t(i - 1)]) return i;
    if (i == 5 && fifthEmpty) return 5;
  }
  return 0;
}

DigitPlacesView::DigitPlacesView(int x, int y, int w, int h, int16_t number)
    : ExerciseView(x, y, w, h, number, 20) {
  MakeDigitPlacesProblem(*this);
  ComputeExpected();
  for (int i = 0; i < 5; ++i) Insert(new AmountField(Width - 115, kFieldY[i]));
  Insert(new ColorButton(Width - 110, Height - 21, cmVerify, "Verification", 0, ShadeTable[3]));
  if (AmountField* first = Field(1)) first->Select();
}

void DigitPlacesView::ComputeExpected() {
  Points = 20;
  auto d = [&](int k) { return PlaceDigit(NumberText, Places[size_t(k - 1)]); };
  Expected[0] = d(1);
  Expected[1] = d(2) * d(3);
  Expected[2] = d(4) + d(5);
  // The number as shown, read back in whole hundredths.
  int32_t hundredths = 0;
  for (char c : NumberText)
    if (c >= '0' && c <= '9') hundredths = hundredths * 10 + (c - '0');
  Expected[3] = hundredths / 100;
  // The nearest multiple of five hundredths; no number lies halfway.
  Expected[4] = (hundredths + 2) / 5 * 5;
}

AmountField* DigitPlacesView::Field(int i) const {
  int n = 0;
  for (View* c = First; c; c = c->Next)
    if (++n == i) return dynamic_cast<AmountField*>(c);
  return nullptr;
}

int DigitPlacesView::FocusedField() const {
  View* focused = FocusedChild();
  for (int i = 1; i <= 5; ++i)
    if (focused && focused == Field(i)) return i;
  return 0;
}

void DigitPlacesView::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[2]);
  Bar(0, 0, Width - 1, Height - 1);
  SetColor(ShadeTable[3]);
  Rectangle(0, 0, Width - 1, Height - 1);
  SetColor(ShadeTable[8]);
  OutTextXY(10, 16, "Exercice n°"_cp + IntToStrWidth(Number, 2));
  SetColor(ShadeTable[7]);
  OutTextXY(10, 48, "Le nombre que nous étudions est: "_cp + NumberText);
  SetColor(ShadeTable[4]);
  OutTextXY(10, 80, "Quel est le chiffre des " + Places[0] + "?");
  OutTextXY(10, 112, "En multipliant le chiffre des " + Places[1]);
  OutTextXY(10, 128, "avec celui des " + Places[2] + " qu'obtiens-tu?");
  OutTextXY(10, 160, "En additionant le chiffre des " + Places[3]);
  OutTextXY(10, 176, "avec celui des " + Places[4] + " qu'obtiens-tu?");
  OutTextXY(10, 208, "Ecris la partie entière de "_cp + NumberText);
  OutTextXY(10, 240, "Ecris la valeur approchée à cinq "_cp);
  OutTextXY(10, 256, "centièmes près de "_cp + NumberText);
  EndPaint();
}

void DigitPlacesView::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Command) {
    case cmVerify: {
      int wrong = CheckDigitPlacesAnswers(*this);
      if (wrong > 0) {
        Wrong("il y a une erreur à cet endroit"_cp);
        // The focus walks from the first field to the wrong one.
        for (int i = 1; i <= wrong; ++i)
          if (AmountField* f = Field(i)) f->Select();
      } else {
        PostCommand(cmStepChecked, this);
      }
      break;
    }
    case cmStepChecked: {
      // The shell has commands of this number too (its code list): only our own scores us.
      if (event.Info != this) return;
      Finish();
      break;
    }
    default:
      return;
  }
  event.What = 0;
}
