#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/tests/graph_fixture.h"

using namespace graphtest;

namespace {

class TextTest : public Screen {
 protected:
  void SetUp() override {
    Screen::SetUp();
    gfx::SetTextLogEnabled(true);
    gfx::ClearTextLog();
  }
};

struct Box {
  int x1 = 9999, y1 = 9999, x2 = -1, y2 = -1;
  bool Empty() const { return x2 < 0; }
};
Box Bounds() {
  Box b;
  for (auto [x, y] : Lit()) {
    b.x1 = std::min(b.x1, x);
    b.y1 = std::min(b.y1, y);
    b.x2 = std::max(b.x2, x);
    b.y2 = std::max(b.y2, y);
  }
  return b;
}

constexpr int kStroked[] = {TriplexFont, SmallFont, GothicFont, ScriptFont, SimplexFont, BoldFont};

// The metrics that screens lay text out with: width of "Quarmelo" and height, sizes 1 to 4.
TEST_F(TextTest, MetricsTablePerFontAndSize) {
  struct Row {
    int font;
    struct {
      int w, h;
    } size[4];
  } table[] = {
      {DefaultFont, {{64, 8}, {128, 16}, {192, 24}, {256, 32}}},
      {TriplexFont, {{87, 16}, {98, 17}, {108, 19}, {148, 26}}},
      {SmallFont, {{45, 9}, {48, 10}, {55, 12}, {76, 15}}},
      {GothicFont, {{74, 16}, {84, 17}, {94, 19}, {126, 26}}},
      {ScriptFont, {{64, 18}, {73, 20}, {81, 23}, {107, 30}}},
      {SimplexFont, {{78, 16}, {88, 17}, {96, 19}, {130, 26}}},
      {BoldFont, {{79, 16}, {90, 17}, {99, 19}, {135, 26}}},
  };
  for (auto& row : table)
    for (int s = 1; s <= 4; ++s) {
      SetTextStyle(row.font, HorizDir, s);
      EXPECT_EQ(TextWidth("Quarmelo"), row.size[s - 1].w) << "font " << row.font << " size " << s;
      EXPECT_EQ(TextHeight("Quarmelo"), row.size[s - 1].h) << "font " << row.font << " size " << s;
      EXPECT_EQ(TextHeight("fq"), TextHeight("a")) << "the height is the font's, not the text's";
      // Drawn text stays inside the box the metrics promise.
      ClearDevice();
      OutTextXY(100, 100, "Quarmelo gyp");
      Box b = Bounds();
      EXPECT_GE(b.x1, 100);
      EXPECT_GE(b.y1, 100);
      // A glyph's last column may touch the next glyph's first one, so at most one past.
      EXPECT_LE(b.x2, 100 + TextWidth("Quarmelo gyp")) << "font " << row.font << " size " << s;
      EXPECT_LT(b.y2, 100 + TextHeight("Quarmelo gyp")) << "font " << row.font << " size " << s;
    }
}

TEST_F(TextTest, BitmapFontSizesOneToThree) {
  const std::string word = "Vérification"_cp;
  ASSERT_EQ(word.size(), 12u);
  for (int s = 1; s <= 3; ++s) {
    SetTextStyle(DefaultFont, HorizDir, s);
    EXPECT_EQ(TextWidth(word), 12 * 8 * s);
    EXPECT_EQ(TextHeight(word), 8 * s);
    EXPECT_EQ(TextWidth(""), 0);
    // Each font pixel becomes an s x s square: "|" of size 1 scaled.
    ClearDevice();
    OutTextXY(0, 0, "\xDB");  // the full block
    EXPECT_EQ(Lit().size(), static_cast<size_t>(64 * s * s));
  }
}

TEST_F(TextTest, EveryCodePage437GlyphIsPresent) {
  std::vector<std::vector<std::pair<int, int>>> shapes;
  for (int c = 1; c < 256; ++c) {
    ClearDevice();
    OutTextXY(0, 0, std::string(1, static_cast<char>(c)));
    auto lit = Lit();
    const bool blank = c == ' ' || c == 255;
    EXPECT_EQ(lit.empty(), blank) << "code " << c;
    for (auto [x, y] : lit) ASSERT_TRUE(x < 8 && y < 8);
    if (!blank) shapes.push_back(lit);
  }
  // 253 glyphs, no two alike (so no glyph stands in for a missing one).
  std::sort(shapes.begin(), shapes.end());
  EXPECT_EQ(std::unique(shapes.begin(), shapes.end()), shapes.end());
}

TEST_F(TextTest, GlyphsTheSuiteRelies) {
  // The arrows 27, 30, 31 point where they should: row 0 of 30 is narrower than row 5.
  auto row = [](int c, int r) {
    ClearDevice();
    OutTextXY(0, 0, std::string(1, static_cast<char>(c)));
    int n = 0;
    for (int x = 0; x < 8; ++x) n += Px(x, r) != 0;
    return n;
  };
  EXPECT_LT(row(30, 1), row(30, 5));
  EXPECT_GT(row(31, 1), row(31, 5));
  EXPECT_GT(row(16, 3), row(16, 0)) << "right-pointing triangle";
  EXPECT_GT(row(17, 3), row(17, 0)) << "left-pointing triangle";
  EXPECT_EQ(cp437::FromUtf8("éèàç±°²"), "\x82\x8A\x85\x87\xF1\xF8\xFD");
}

TEST_F(TextTest, GreekLettersHaveTheirOwnShapes) {
  // Lit pixels of one row of a glyph at size 1: a row that tells each letter from the shapes
  // a font may hold in its place (small letters start low, capitals carry bars).
  auto lit = [](int c, int r) {
    ClearDevice();
    OutTextXY(0, 0, std::string(1, static_cast<char>(c)));
    int n = 0;
    for (int x = 0; x < 8; ++x) n += Px(x, r) != 0;
    return n;
  };
  struct Case {
    const char* letter;
    int row, min, max;
  } cases[] = {
      {"Σ", 0, 6, 8},
      {"Σ", 6, 6, 8},  // bars top and bottom
      {"σ", 0, 0, 0},
      {"σ", 1, 0, 0},  // a small letter
      {"τ", 0, 0, 0},
      {"τ", 1, 4, 8},
      {"Φ", 0, 5, 8},
      {"Φ", 7, 5, 8},  // bars top and bottom, the
                       // full height
      {"δ", 0, 2, 4},
      {"δ", 3, 4, 8},
      {"δ", 6, 3, 5},
      {"ε", 0, 2, 4},
      {"ε", 3, 4, 8},
      {"ε", 7, 0, 0},
  };
  for (const Case& c : cases) {
    const std::string code = cp437::FromUtf8(c.letter);
    ASSERT_EQ(code.size(), 1u);
    const int n = lit(uint8_t(code[0]), c.row);
    EXPECT_GE(n, c.min) << c.letter << " row " << c.row;
    EXPECT_LE(n, c.max) << c.letter << " row " << c.row;
  }
}

TEST_F(TextTest, StrokedFontsDrawAccentedFrenchLetters) {
  const std::string accented = "àâäçéèêëîïôöùûüÇÉ"_cp;
  const std::string base = "aaaceeeeiioouuuCE";
  ASSERT_EQ(accented.size(), 17u);
  for (int font : kStroked) {
    SetTextStyle(font, HorizDir, 4);
    for (size_t i = 0; i < accented.size(); ++i) {
      const std::string a(1, accented[i]), b(1, base[i]);
      ClearDevice();
      OutTextXY(50, 50, b);
      Box plain = Bounds();
      auto plainPixels = Lit();
      ClearDevice();
      OutTextXY(50, 50, a);
      Box mark = Bounds();
      ASSERT_FALSE(mark.Empty()) << "font " << font << " code " << int(uint8_t(a[0]));
      EXPECT_NE(Lit(), plainPixels);
      // The accent sits above the letter, the cedilla below it.
      if (a == "\x87" || a == "\x80") {
        EXPECT_GT(mark.y2, plain.y2) << "font " << font;
      } else if (b != "i") {
        EXPECT_LT(mark.y1, plain.y1) << "font " << font << " code " << int(uint8_t(a[0]));
      }
      EXPECT_EQ(TextWidth(a), TextWidth(b));
    }
  }
}

TEST_F(TextTest, JustificationAnchorsTheBox) {
  struct Case {
    int dir, horiz, vert;
    int dx, dy;  // box origin minus anchor, as multiples of the box's on-screen width and height
  } cases[] = {
      {HorizDir, LeftText, TopText, 0, 0},        {HorizDir, CenterText, TopText, -1, 0},
      {HorizDir, RightText, TopText, -2, 0},      {HorizDir, LeftText, BottomText, 0, -2},
      {HorizDir, CenterText, CenterText, -1, -1}, {VertDir, LeftText, TopText, 0, 0},
      {VertDir, CenterText, BottomText, -1, -2},  {VertDir, RightText, CenterText, -2, -1},
  };
  for (int font : {DefaultFont, TriplexFont}) {
    for (auto c : cases) {
      SetTextStyle(font, c.dir, 2);
      SetTextJustify(c.horiz, c.vert);
      const std::string t = "Abc";
      const int w = c.dir == HorizDir ? TextWidth(t) : TextHeight(t);
      const int h = c.dir == HorizDir ? TextHeight(t) : TextWidth(t);
      gfx::ClearTextLog();
      ClearDevice();
      SetViewPort(100, 50, 600, 400, true);
      OutTextXY(200, 150, t);
      SetViewPort(0, 0, 639, 479, true);
      ASSERT_EQ(gfx::TextLog().size(), 1u);
      const auto& r = gfx::TextLog()[0];
      EXPECT_EQ(r.anchorX, 300);
      EXPECT_EQ(r.anchorY, 200);
      EXPECT_EQ(r.x, 300 + c.dx * w / 2) << font << " " << c.dir << c.horiz << c.vert;
      EXPECT_EQ(r.y, 200 + c.dy * h / 2) << font << " " << c.dir << c.horiz << c.vert;
      Box b = Bounds();
      EXPECT_GE(b.x1, r.x);
      EXPECT_GE(b.y1, r.y);
      EXPECT_LT(b.x2, r.x + w);
      EXPECT_LT(b.y2, r.y + h);
    }
  }
}

TEST_F(TextTest, VerticalTextReadsUpward) {
  SetTextStyle(DefaultFont, VertDir, 1);
  OutTextXY(10, 10, "\xDB ");  // a full block, then a blank: the block is at the bottom
  EXPECT_EQ(Px(10, 25), White);
  EXPECT_EQ(Px(17, 18), White);
  EXPECT_EQ(Px(10, 17), 0);
  ClearDevice();
  SetTextStyle(TriplexFont, VertDir, 4);
  OutTextXY(10, 10, "L");
  Box b = Bounds();
  EXPECT_LE(b.x2 - b.x1 + 1, TextHeight("L"));
  EXPECT_LE(b.y2 - b.y1 + 1, TextWidth("L"));
  // The foot of the L runs up the screen from its stem, which lies to the left (the top).
  EXPECT_GT(b.y2 - b.y1, 5);
}

TEST_F(TextTest, LogRecordsEveryTextAndOutTextAdvances) {
  SetColor(Yellow);
  SetTextStyle(GothicFont, HorizDir, 2);
  SetActivePage(1);
  MoveTo(10, 20);
  OutText("ab");
  OutText("c");
  EXPECT_EQ(GetX(), 10 + TextWidth("abc"));
  EXPECT_EQ(GetY(), 20);
  ASSERT_EQ(gfx::TextLog().size(), 2u);
  const auto& r = gfx::TextLog()[1];
  EXPECT_EQ(r.text, "c");
  EXPECT_EQ(r.x, 10 + TextWidth("ab"));
  EXPECT_EQ(r.color, Yellow);
  EXPECT_EQ(r.font, GothicFont);
  EXPECT_EQ(r.size, 2);
  EXPECT_EQ(r.direction, HorizDir);
  EXPECT_EQ(r.page, 1);
  SetTextJustify(CenterText, TopText);
  OutText("x");
  EXPECT_EQ(GetX(), 10 + TextWidth("abc")) << "centred text leaves the current point";
  gfx::SetTextLogEnabled(false);
  OutTextXY(0, 0, "hors journal");
  EXPECT_EQ(gfx::TextLog().size(), 3u);
}

TEST_F(TextTest, TextAlwaysCopiesAndUsesTheCurrentColour) {
  SetWriteMode(XORPut);
  SetColor(LightGreen);
  OutTextXY(0, 0, "\xDB");
  OutTextXY(0, 0, "\xDB");
  EXPECT_EQ(Px(3, 3), LightGreen);
}

}  // namespace
