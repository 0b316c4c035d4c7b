// The levels file read from its lines: the count, the size line, the map with its border, the
// texts, and the files that are refused before any level is played.
#include "programs/keymaze/level_text.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/cp437.h"
#include "programs/keymaze/level_file.h"
#include "tests/temp_folder.h"

namespace {

// Checks the parser of levels files on lines built in memory, and once on a file written to disk.
// `Lines` and `OneLevel` make a small valid file, which the tests extend or spoil before handing
// it to `ParseLevel` for one level or to `CheckLevels` for the whole file. A cell's place in `Map`
// is its place in the file, counted from 0, plus 2: the first character of a map is `Map[2][2]`,
// and indexes 1 and size + 2 hold a border of walls added by the reader.
const std::string W(1, kWall);

// A row of the map: '#' stands for the wall character.
std::string Row(std::string text) {
  std::string out;
  for (char c : text) out += c == '#' ? W : std::string(1, c);
  return out;
}

std::vector<std::string> Lines(std::initializer_list<std::string> lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) out.push_back(Row(l));
  return out;
}

// One level of 3 x 3 with all it needs, then `after`.
std::vector<std::string> OneLevel(std::vector<std::string> after = {}) {
  // Other tests replace lines by index: 2 is the count, 3 the header, 4 the size line and 5 the
  // one map row that holds the entrance, the key and the exit. A line added above them would shift
  // what those tests change.
  std::vector<std::string> lines = Lines({"; un commentaire", "", "1", "[1]", "3:10", "ecs"});
  lines.push_back(Row("..."));
  lines.push_back(Row("###"));
  // `after` is added as it stands, without `Row`, so a '#' in it stays a '#'.
  lines.insert(lines.end(), after.begin(), after.end());
  return lines;
}

TEST(LevelText, PointsOfALevelMakeAHundred) {
  // The values are 100 divided by the count, rounded up: 100 / 3 gives 34 and 100 / 7 gives 15, so
  // all the levels together are worth at least 100. With 200 levels each still has 1 point, not 0.
  const int16_t counts[][2] = {{3, 34}, {4, 25}, {1, 100}, {7, 15}, {100, 1}, {200, 1}};
  for (const auto& c : counts) EXPECT_EQ(LevelPointsFor(c[0]), c[1]) << c[0];
}

TEST(LevelText, HelpersTrimAndReadWholeNumbers) {
  EXPECT_EQ(RTrim("[2]   "), "[2]");
  EXPECT_EQ(RTrim("   "), "");
  EXPECT_EQ(StrToInt("40"), 40);
  EXPECT_EQ(StrToInt("-3"), -3);
  // 0 stands both for a real zero and for text that cannot be read, 99999 being beyond a 16-bit
  // integer. The refusals further down agree with this: a count of "0" and one of "trois" get the
  // same message.
  for (const char* bad : {"", "x", "12x", "4.0", "99999"}) EXPECT_EQ(StrToInt(bad), 0) << bad;
}

TEST(LevelText, SizeParMapAndBorder) {
  // "[2]" with blanks after it is still level 2; 12:40 is a 12 x 12 map with a par of 40.
  std::vector<std::string> lines = Lines({"2", "[1]", "1:5", "e", "[2]   ", "12:40"});
  for (int r = 0; r < 12; ++r) lines.push_back(r == 0 ? Row("e.c.s  ") : Row("."));
  LevelData level;
  std::string problem;
  // Level 1 has neither key nor exit here, yet level 2 is read: what an earlier level lacks does
  // not stop the one asked for.
  ASSERT_TRUE(ParseLevel(lines, 2, level, problem)) << problem;
  EXPECT_EQ(level.Size, 12);
  EXPECT_EQ(level.Par, 40);
  EXPECT_EQ(level.Row, 2);
  EXPECT_EQ(level.Col, 2);
  EXPECT_EQ(level.Map[2][4], 'c');
  // The blanks after "s" were trimmed: those cells are walls, as is the end of a short row.
  EXPECT_EQ(level.Map[2][7], kWall);
  EXPECT_EQ(level.Map[3][2], '.');
  EXPECT_EQ(level.Map[3][3], kWall);
  // A 12 x 12 map fills indexes 2 to 13, so its border is at 1 and 14, corners included.
  for (int i = 1; i <= 14; ++i) {
    EXPECT_EQ(level.Map[1][size_t(i)], kWall);
    EXPECT_EQ(level.Map[14][size_t(i)], kWall);
    EXPECT_EQ(level.Map[size_t(i)][1], kWall);
    EXPECT_EQ(level.Map[size_t(i)][14], kWall);
  }
  // Index 5 is the size line of level 2. The same `level` is filled again, so the par of 40 from
  // the first reading must be replaced, not left behind.
  lines[5] = "12:x";
  ASSERT_TRUE(ParseLevel(lines, 2, level, problem)) << problem;
  EXPECT_EQ(level.Par, 0) << "no move penalty";
}

TEST(LevelText, MapCharactersPastTheSizeAreIgnoredAndTheLastEntranceWins) {
  // Size 3 keeps columns 2 to 4: the first 's' falls on column 4 and the next would land on the
  // border at 5. The 'e' of the second row, at 3, 3, replaces the entrance found at 2, 2.
  std::vector<std::string> lines = Lines({"1", "[1]", "3:3", "e.sssss", "ce", "."});
  LevelData level;
  std::string problem;
  ASSERT_TRUE(ParseLevel(lines, 1, level, problem)) << problem;
  EXPECT_EQ(level.Map[2][4], 's');
  EXPECT_EQ(level.Map[2][5], kWall) << "nothing written past the map";
  EXPECT_EQ(level.Row, 3);
  EXPECT_EQ(level.Col, 3);
}

TEST(LevelText, TextsJoinedByLineFeedsTheOpeningLineNeverStored) {
  std::vector<std::string> lines =
      OneLevel({"", "; les textes", "E: ce titre n'est pas un texte", "e Bonjour", "",
                "; un commentaire dans les textes", "E la suite", "k Un texte", "K encore",
                "2 pas une lettre", "C"});
  LevelData level;
  std::string problem;
  ASSERT_TRUE(ParseLevel(lines, 1, level, problem)) << problem;
  // Blank lines and comments are passed over before the opening line and among the texts. Small
  // and capital letters share one slot, and each line stored there brings its own line feed.
  EXPECT_EQ(level.Texts['E' - 'A'], "Bonjour\nla suite\n");
  EXPECT_EQ(level.Texts['K' - 'A'], "Un texte\nencore\n");
  // A letter with nothing after it still stores an empty line.
  EXPECT_EQ(level.Texts['C' - 'A'], "\n");
  for (char c = 'A'; c <= 'Z'; ++c) {
    if (c != 'E' && c != 'K' && c != 'C') {
      EXPECT_EQ(level.Texts[size_t(c - 'A')], "") << c;
    }
  }
  // A letter's text stops at 255 characters, line ends included.
  std::vector<std::string> many = OneLevel({"Textes"});
  // Each line adds 21 characters with its line feed, 840 in all. Twelve whole lines make 252, so
  // the limit falls inside the thirteenth.
  for (int i = 0; i < 40; ++i) many.push_back("M " + std::string(20, 'x'));
  ASSERT_TRUE(ParseLevel(many, 1, level, problem)) << problem;
  EXPECT_EQ(level.Texts['M' - 'A'].size(), 255u);
}

TEST(LevelText, AMapFollowedAtOnceByTheNextHeaderHasNoTexts) {
  // The next header has to be recognised before a line is taken as the opening one. Otherwise
  // "[2]" would open the texts and the 'E' line below it would go to level 1.
  std::vector<std::string> lines = OneLevel({"[2]", "E pas un texte du niveau 1"});
  lines[2] = "2";
  LevelData level;
  std::string problem;
  ASSERT_TRUE(ParseLevel(lines, 1, level, problem)) << problem;
  for (const std::string& t : level.Texts) EXPECT_EQ(t, "");
  // After the map, the first line that is no comment opens the texts: its own text is lost.
  ASSERT_TRUE(ParseLevel(OneLevel({"E perdu", "E gardé"}), 1, level, problem));
  EXPECT_EQ(level.Texts['E' - 'A'], "gardé\n");
}

TEST(LevelText, FilesThatCannotServeAreRefusedBeforeAnyLevel) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* said;
  };
  // Replaces one line of a valid file, so that a refusal can only come from that line.
  auto with = [](int at, const std::string& line) {
    std::vector<std::string> l = OneLevel();
    l[size_t(at)] = Row(line);
    return l;
  };
  std::vector<std::string> twoLevels = OneLevel();
  twoLevels[2] = "2";
  // The false key 'f' does not stand in for the right one. In the last case the 'e' is the fifth
  // character of a map of size 3, so it is ignored and the level counts as having no entrance.
  const Case cases[] = {
      {"no count", Lines({"; rien", ""}), "Le nombre de niveaux manque"},
      {"count 0", with(2, "0"), "Le nombre de niveaux manque"},
      {"count -2", with(2, "-2"), "Le nombre de niveaux manque"},
      {"count not a number", with(2, "trois"), "Le nombre de niveaux manque"},
      {"no header", twoLevels, "Le niveau 2 n'a pas sa ligne [2]."},
      {"header unknown", with(3, "[un]"), "Le niveau 1 n'a pas sa ligne [1]."},
      {"size 0", with(4, "0:10"), "Niveau 1 : la taille doit aller de 1 à 30"},
      {"size 31", with(4, "31:10"), "Niveau 1 : la taille doit aller de 1 à 30"},
      {"no size line", Lines({"1", "[1]"}), "Niveau 1 : la taille doit aller de 1 à 30"},
      {"map cut short", Lines({"1", "[1]", "3:10", "ecs", "..."}),
       "Niveau 1 : le plan n'a que 2 ligne(s) sur 3."},
      {"no entrance", with(5, ".cs"), "Niveau 1 : le plan n'a pas d'entrée (e)."},
      {"no exit", with(5, "ec."), "Niveau 1 : le plan n'a pas de sortie (s)."},
      {"no right key", with(5, "efs"), "Niveau 1 : le plan n'a pas de bonne clé (c)."},
      {"entrance outside", with(5, ".cs#e"), "Niveau 1 : le plan n'a pas d'entrée (e)."},
  };
  for (const Case& c : cases) {
    int16_t count = -1;
    std::string problem;
    EXPECT_FALSE(CheckLevels(c.lines, count, problem)) << c.what;
    // The message is in code page 437 and is converted before it is compared with the accented
    // text above. It only has to contain that text.
    EXPECT_NE(cp437::ToUtf8(problem).find(c.said), std::string::npos)
        << c.what << ": " << cp437::ToUtf8(problem);
  }
  int16_t count = 0;
  std::string problem;
  EXPECT_TRUE(CheckLevels(OneLevel(), count, problem)) << cp437::ToUtf8(problem);
  EXPECT_EQ(count, 1);
  // The count line is trimmed as every other line.
  EXPECT_TRUE(CheckLevels(with(2, "1   "), count, problem)) << cp437::ToUtf8(problem);
}

TEST(LevelFile, CrLfLinesAndCtrlZAreReadFromDisk) {
  TempFolder folder;
  const std::string name = folder / "niveaux.dat";
  // Binary mode writes the line ends exactly as given. The text after \x1A is a separate literal
  // because its first letter, E, is a hexadecimal digit and would otherwise be read as part of the
  // escape.
  std::ofstream(name, std::ios::binary) << "1\r\n[1]  \r\n2:4\r\n" + W + "e\r\ncs\r\n"
                                        << "Textes\r\nE Bonjour\r\n\x1A"
                                        << "E perdu\r\n";
  std::vector<std::string> lines;
  std::string message;
  ASSERT_TRUE(ReadLevelLines(name, lines, message)) << message;
  LevelData level;
  std::string problem;
  ASSERT_TRUE(ParseLevel(lines, 1, level, problem)) << problem;
  EXPECT_EQ(level.Par, 4);
  EXPECT_EQ(level.Map[2][3], 'e');
  EXPECT_EQ(level.Map[3][3], 's');
  EXPECT_EQ(level.Texts['E' - 'A'], "Bonjour\n");
  EXPECT_FALSE(ReadLevelLines(folder / "absent.dat", lines, message));
  EXPECT_EQ(cp437::ToUtf8(message), "Fichier de données inaccessible.\rabsent.dat");
}

}  // namespace
