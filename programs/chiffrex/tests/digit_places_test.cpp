// The cards' arithmetic: digits by place, the expected answers, the reading of answer 5 and
// the check of the five fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/cp437.h"
#include "programs/chiffrex/digit_places_view.h"
#include "shell/random.h"
#include "tests/view_test_support.h"

namespace {

// The index is shared by all tests here: digits[k] in a case and Places[i] on a card refer to the
// name at the same index. Accented names go through _cp because the program compares them in code
// page 437, where a UTF-8 "unités" would not match.
const std::string kPlaces[6] = {"milliers",  "centaines",   "dizaines",
                                "unités"_cp, "dixièmes"_cp, "centièmes"_cp};

class Card : public ::testing::Test {
 protected:
  void SetUp() override { uitest::FreshHeadless(); }

  // A card on a given number, with the places in table order (the sixth unused).
  std::unique_ptr<DigitPlacesView> On(const std::string& number) {
    // The constructor has already drawn a number and places of its own, so both are overwritten
    // first. ComputeExpected must come last: before that, Expected need not belong to the number
    // set here.
    auto view = std::make_unique<DigitPlacesView>(12, 12, 448, 320);
    view->NumberText = number;
    for (int i = 0; i < 5; ++i) view->Places[size_t(i)] = kPlaces[i];
    view->ComputeExpected();
    return view;
  }

  static void Answer(DigitPlacesView& view, const std::vector<std::string>& answers) {
    // Fields count from 1 and answers from 0, hence the shift. A list shorter than five would
    // leave the remaining fields as they were.
    for (size_t i = 0; i < answers.size(); ++i) view.Field(int(i) + 1)->SetText(answers[i]);
  }
};

}  // namespace

TEST(Places, DigitOfEachPlace) {
  struct Case {
    std::string number;
    int digits[6];
  } cases[] = {
      {"1234.56", {1, 2, 3, 4, 5, 6}},
      {" 307.05", {0, 3, 0, 7, 0, 5}},
      {"   0.48", {0, 0, 0, 0, 4, 8}},
      {"9999.99", {9, 9, 9, 9, 9, 9}},
  };
  // A blank before the number counts as the digit 0, so " 307.05" has 0 thousands as well as 0
  // tens.
  for (const Case& c : cases)
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(PlaceDigit(c.number, kPlaces[k]), c.digits[k]) << c.number << " " << kPlaces[k];
  EXPECT_EQ(PlaceDigitPosition("unites"), 0) << "names are matched exactly";
  // An unknown name gives 0, the same as a real digit 0. Only PlaceDigitPosition tells the two
  // apart, since it is 0 for unknown names alone.
  EXPECT_EQ(PlaceDigit("1234.56", "dizaine"), 0);
}

TEST_F(Card, ExpectedAnswersOfTheExamples) {
  // Places in table order: the product is hundreds x tens, the sum units + tenths.
  struct Case {
    // The last two answers are the whole part and the number rounded to the nearest 0.05, counted
    // in hundredths. 1234.56 gives 1, 2 x 3 = 6, 4 + 5 = 9, 1234 and 123455, because 123456 lies
    // nearer to 123455 than to 123460. 0.02 falls to 0 while 0.03 rises to 5. 9999.99 rounds up to
    // 1000000, which would not fit in 16 bits.
    std::string number;
    int32_t expected[5];
  } cases[] = {
      {"1234.56", {1, 6, 9, 1234, 123455}},
      {" 307.05", {0, 0, 7, 307, 30705}},
      {"   0.48", {0, 0, 4, 0, 50}},
      {"   0.00", {0, 0, 0, 0, 0}},
      {"   0.02", {0, 0, 0, 0, 0}},
      {"   0.03", {0, 0, 0, 0, 5}},
      {"9999.99", {9, 81, 18, 9999, 1000000}},
  };
  for (const Case& c : cases) {
    auto view = On(c.number);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(view->Expected[size_t(i)], c.expected[i]) << c.number << " answer " << i + 1;
    EXPECT_EQ(view->Points, 20);
  }
}

// Decimals are completed to two but never cut: "1234.5" gains one zero and "1234" two, while
// "1234.555" keeps its third decimal and so becomes a number ten times too large. The result stops
// at ten characters, so "123456789" gets one zero instead of two. Leading zeros stay, as in "050".
TEST(Amount, SeparatorsRemovedAndHundredthsCompleted) {
  struct Case {
    std::string typed, normal;
  } cases[] = {
      {"1234,55", "123455"},
      {"1234.55", "123455"},
      {"1234.5", "123450"},
      {"1234", "123400"},
      {".5", "50"},
      {"1234.555", "1234555"},
      {"307,05", "30705"},
      {"307.050", "307050"},
      {"307.1", "30710"},
      {"0,50", "050"},
      {"0.5", "050"},
      {"1234.6", "123460"},
      {"", "00"},
      {"1..5", "1.5"},
      {"1.2.3", "1230"},
      {"123456789", "1234567890"},
      {"1234567.", "123456700"},
      {"12345678.9", "1234567890"},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeAmount(c.typed), c.normal) << c.typed;
}

// The result is the number of the first wrong field, or 0 when all are right: with "1" and "30"
// wrong in fields 2 and 4 it is 2. Field 4 takes no separator, so "307." fails. Field 5 wants the
// rounded amount, so copying 1234.56 exactly is an error. Both ".5" and "0.5" pass for 50
// hundredths. An empty field is wrong even where 0 is expected, as the two cases on 0.01 show.
TEST_F(Card, FirstWrongAnswerIsNamed) {
  struct Case {
    std::string number;
    std::vector<std::string> answers;
    int result;
  } cases[] = {
      {" 307.05", {"0", "0", "7", "307", "307.05"}, 0},
      {" 307.05", {"0", "0", "7", "307", "307,05"}, 0},
      {" 307.05", {"0", "0", "7", "307", "307.050"}, 5},
      {" 307.05", {"0", "0", "7", "307", "307.1"}, 5},
      {" 307.05", {"0", "0", "7", "307.", "307.05"}, 4},
      {" 307.05", {"0", "1", "7", "30", "307.05"}, 2},
      {" 307.05", {"", "0", "7", "307", "307.05"}, 1},
      {"1234.56", {"1", "6", "9", "1234", "1234.55"}, 0},
      {"1234.56", {"1", "6", "9", "1234", "1234,55"}, 0},
      {"1234.56", {"1", "6", "9", "1234", "1234.6"}, 5},
      {"1234.56", {"1", "6", "9", "1234", "1234.56"}, 5},
      {"   0.48", {"0", "0", "4", "0", ".5"}, 0},
      {"   0.48", {"0", "0", "4", "0", "0.5"}, 0},
      {"   0.48", {"0", "0", "4", "0", "0,50"}, 0},
      {"   0.48", {"0", "0", "4", "0", "0.48"}, 5},
      {"   0.48", {"0", "0", "4", "0", ""}, 5},
      {"   0.01", {"0", "0", "0", "0", ""}, 5},
      {"   0.01", {"0", "0", "0", "0", "0"}, 0},
  };
  for (const Case& c : cases) {
    // Each case gets a new card, so no text or lost point carries over from the case before.
    auto view = On(c.number);
    Answer(*view, c.answers);
    EXPECT_EQ(CheckDigitPlacesAnswers(*view), c.result)
        << c.number << " " << ::testing::PrintToString(c.answers);
  }
}

TEST_F(Card, FieldsTakeDigitsAndSeparatorsOnly) {
  auto view = On("1234.56");
  AmountField* field = view->Field(1);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->MaxLen, 10);
  // The range goes past one byte so that a wide code is not cut down to a digit: 304 is 256 + '0'
  // and must be refused.
  for (uint16_t key = 0; key < 512; ++key) {
    // ValidChar gets a copy, so the call cannot disturb the loop counter.
    uint16_t k = key;
    bool want = (key >= '0' && key <= '9') || key == '.' || key == ',';
    EXPECT_EQ(field->ValidChar(k), want) << key;
  }
  // The five fields stand at the right of the card, the first one has the focus.
  const int ys[5] = {77, 125, 173, 205, 253};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(view->Field(i)->X, 448 - 115);
    EXPECT_EQ(view->Field(i)->Y, ys[i - 1]);
  }
  EXPECT_EQ(view->Field(6), nullptr) << "the sixth child is the button";
  EXPECT_EQ(view->FocusedField(), 1);
}

TEST_F(Card, ProblemsAreTwoDecimalNumbersAndShuffledPlaces) {
  std::set<std::string> seenFirst;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    // The seed is set twice to replay the same draws: once to read them here, once for the
    // constructor. This holds only while the constructor draws the whole part first and the
    // hundredths second, before anything else.
    SetFixedSeed(seed);
    Randomize();
    int whole = Random(10000), cents = Random(100);
    SetFixedSeed(seed);
    Randomize();
    DigitPlacesView view(0, 0, 448, 320);
    ASSERT_EQ(view.NumberText.size(), 7u);
    EXPECT_EQ(view.NumberText[4], '.');
    char want[16];
    // The blanks of %4d keep the point at index 4 and the length at 7, so 7 and 5 give "   7.05".
    std::snprintf(want, sizeof want, "%4d.%02d", whole, cents);
    EXPECT_EQ(view.NumberText, want);
    // Five different names, none in its own place of the table.
    std::set<std::string> names(view.Places.begin(), view.Places.end());
    // A set drops duplicates, so a size of 5 proves that the names all differ.
    EXPECT_EQ(names.size(), 5u);
    for (int i = 0; i < 5; ++i) {
      EXPECT_NE(PlaceDigitPosition(view.Places[size_t(i)]), 0);
      EXPECT_NE(view.Places[size_t(i)], kPlaces[i]) << "seed " << seed;
    }
    seenFirst.insert(view.Places[0]);
  }
  // The fixed seed outlives the views, so it is cleared here to keep it from reaching later tests.
  ClearFixedSeed();
  // "milliers" can never stand first, as that is its own place in the table. This leaves five of
  // the six names, and 400 seeds must show them all.
  EXPECT_EQ(seenFirst.size(), 5u) << "every place but the thousands comes first some time";
}
