/*
 * Holds the course's fixed table and looks levels up by their number from 1. Both text functions
 * go through CourseLevelOf, so a level out of range gives an empty string.
 */
#include "programs/vuzivore/course.h"

#include "platform/cp437.h"

namespace {

// FirstDone is the sum of Exercises over the levels before, so a changed count shifts every later
// row. Exercises times Points is 100 in each row.
const CourseLevel kCourse[kLevelCount] = {
    {"Niveau 1: Ascenseur", "Lettre", "Lettre", 5, 0, 20, 5, 200, 100, 300, 210},
    {"Niveau 2: Monter ou descendre?", "Valeur", "Valeur", 5, 5, 20, 5, 200, 100, 300, 235},
    {"Niveau 3: De combien?", "Egalité", "Egalité", 5, 10, 20, 5, 200, 100, 300, 235},
    {"Niveau 4: Choix opération", "Résumé", "Résumé", 5, 15, 20, 5, 200, 100, 300, 300},
    {"Niveau 5: Test 1", "Test 1", "Test 1", 10, 20, 10, 3, 200, 20, 300, 440},
    {"Niveau 6: Simplification", "Simplifie", "Parenthèses", 10, 30, 10, 3, 200, 20, 300, 440},
    {"Niveau 7: Test 2", "Test 2", "Test 2", 10, 40, 10, 3, 200, 20, 300, 440},
};

}  // namespace

const CourseLevel* CourseLevelOf(int level) {
  return level >= 1 && level <= kLevelCount ? &kCourse[level - 1] : nullptr;
}

std::string LevelTitle(int level) {
  const CourseLevel* l = CourseLevelOf(level);
  return l ? cp437::FromUtf8(l->Title) : "";
}

// The cut follows the conversion because "è" is one byte in code page 437 but two in UTF-8, where
// cutting at 8 would split it.
std::string LevelScoreName(int level) {
  const CourseLevel* l = CourseLevelOf(level);
  return l ? cp437::FromUtf8(l->ScoreName).substr(0, 8) : "";
}
