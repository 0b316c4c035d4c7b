/*
 * Checks the conversions between UTF-8, Unicode and code page 437 from three sides: a table of
 * known pairs, a round trip of the 256 byte values, and input that has no CP437 form.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp437, LiteralsBecomeOneBytePerCharacter) {
  // Twelve letters, though the accent makes it 13 bytes in UTF-8.
  EXPECT_EQ("Vérification"_cp.size(), 12u);
  struct Case {
    std::string utf8, cp;
  } cases[] = {
      {"é", "\x82"}, {"è", "\x8A"}, {"ê", "\x88"}, {"ë", "\x89"},      {"à", "\x85"},
      {"â", "\x83"}, {"ç", "\x87"}, {"Ç", "\x80"}, {"É", "\x90"},      {"î", "\x8C"},
      {"ï", "\x8B"}, {"ô", "\x93"}, {"ù", "\x97"}, {"û", "\x96"},      {"ü", "\x81"},
      {"°", "\xF8"}, {"²", "\xFD"}, {"±", "\xF1"}, {"←", "\x1B"},      {"▲", "\x1E"},
      {"▼", "\x1F"}, {"═", "\xCD"}, {"╗", "\xBB"}, {"\u00A0", "\xFF"}, {"ABC\r\n", "ABC\r\n"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(cp437::FromUtf8(c.utf8), c.cp) << c.utf8;
    // With true, control codes come back as their pictures, so CR and LF give ♪ and ◙ and not the
    // input; the arrows, also below 32, need this mode.
    EXPECT_EQ(cp437::ToUtf8(c.cp, true), c.utf8 == "ABC\r\n" ? "ABC♪◙" : c.utf8);
  }
}

TEST(Cp437, EveryByteRoundTrips) {
  for (int c = 0; c < 256; ++c) {
    // Built by length, so that byte 0 makes a string of one character and not an empty one.
    const std::string one(1, static_cast<char>(c));
    EXPECT_EQ(cp437::FromUtf8(cp437::ToUtf8(one, true)), one) << c;
    EXPECT_EQ(cp437::FromUtf8(cp437::ToUtf8(one, false)), one) << c;
    EXPECT_EQ(cp437::FromUnicode(cp437::ToUnicode(static_cast<unsigned char>(c))), c);
  }
  EXPECT_EQ(cp437::ToUtf8("\x01\n", false), "\x01\n") << "control bytes stay controls";
  EXPECT_EQ(cp437::ToUnicode(1), U'\u263A');
}

TEST(Cp437, WhatItCannotShowBecomesAQuestionMark) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"Œuvre", "?uvre"},    // no such letter in code page 437
      {"È", "?"},            // nor the capital E grave
      {"a\xC3", "a?"},       // a sequence cut short
      {"\xE2\x82", "??"},    // and another
      {"\xFF\xFEx", "??x"},  // bytes that never start a sequence
      {"\xC3\x28", "?("},    // a broken continuation
      {"😀 !", "? !"},        // four bytes, outside the set
  };
  // Broken input costs one mark per bad byte, and the scan resumes at the next byte, which keeps
  // the "(" after a lone \xC3. A valid sequence outside the set costs one mark in all, whatever
  // its length.
  for (auto& c : cases) EXPECT_EQ(cp437::FromUtf8(c.in), c.out) << c.in;
  EXPECT_EQ(cp437::FromUnicode(0x1F600), -1);
}

}  // namespace
