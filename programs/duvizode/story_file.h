// duvizode's stories: the true journey of a walk (up to 20 points on the graph) and its text,
// and the reader of the ".chp" story files.
//
// A story is a points line "(x,y;x,y;...;x,y;)" followed by up to 13 text lines; the next
// story's points line begins with "#". x counts steps of 10 minutes from 8H (0 to 24), y
// kilometres (0 to 24).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kStoryCount = 10;
constexpr int kJourneyPoints = 20;
constexpr int kStoryLines = 13;

struct JourneyPoint {
  int16_t X = -1;  // -1: a point the line did not give
  int16_t Y = 0;
};
using Journey = std::array<JourneyPoint, kJourneyPoints>;

struct Story {
  Journey Points;
  std::vector<std::string> Lines;  // at most kStoryLines, code page 437
};

// The points of a points line, character by character: "(" and ";" advance the point number
// (from 1), "," gives the current point its x, ";" its y, digits make the number that "(",
// "," and ";" empty; every other character is skipped. So a y followed by ")" is lost. Nothing
// counts before the first "(", points past the twentieth are dropped, and a number stops
// growing past 999.
Journey ParsePointsLine(const std::string& line);
// The points of a journey that are drawn: the first two, then every later one with its x.
std::vector<JourneyPoint> DrawnPoints(const Journey& journey);

// The stories read from a file, in file order, or a French text saying why the file cannot be
// used (it cannot be opened or read, or holds fewer than ten stories of two points).
struct StorySet {
  std::vector<Story> Stories;
  std::string Error;  // code page 437; empty when the ten stories are good
};
// The ten stories on the lines of a file (the from-memory entry; ReadStories in duvizode_app.h
// reads a file); lines after the tenth story's text are ignored.
StorySet ParseStories(const std::vector<std::string>& lines, const std::string& shownName);
