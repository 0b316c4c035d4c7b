/*
 * Turns the lines of a story file into ten stories, or into an error text with no stories at all.
 * ParseStories walks the lines once, handing each points line to ParsePointsLine and gathering the
 * text below it; DrawnPoints later picks the points to draw.
 */
#include "programs/duvizode/story_file.h"

#include "platform/cp437.h"

Journey ParsePointsLine(const std::string& line) {
  Journey points{};
  int count = 0;  // the current point, from 1; 0 before the first "("
  int number = 0;
  auto current = [&]() -> JourneyPoint* {
    return count >= 1 && count <= kJourneyPoints ? &points[size_t(count - 1)] : nullptr;
  };
  for (char c : line) {
    if (c >= '0' && c <= '9') {
      // The limit is tested before the digit is added, so 123456 stops at 1234 and the largest
      // value, 9999, still fits int16_t.
      if (number <= 999) number = number * 10 + (c - '0');
    } else if (c == '(') {
      // The count may reach 21 but no further; there current() gives null and the values of
      // surplus points are dropped.
      if (count <= kJourneyPoints) ++count;
      number = 0;
    } else if (c == ',') {
      if (JourneyPoint* p = current()) p->X = int16_t(number);
      number = 0;
    } else if (c == ';') {
      if (count == 0) {
        number = 0;
        continue;
      }
      if (JourneyPoint* p = current()) p->Y = int16_t(number);
      if (count <= kJourneyPoints) ++count;
      number = 0;
    }
  }
  return points;
}

std::vector<JourneyPoint> DrawnPoints(const Journey& journey) {
  std::vector<JourneyPoint> out;
  for (int i = 0; i < kJourneyPoints; ++i)
    if (i < 2 || journey[size_t(i)].X >= 0) out.push_back(journey[size_t(i)]);
  return out;
}

StorySet ParseStories(const std::vector<std::string>& lines, const std::string& shownName) {
  StorySet set;
  const size_t count = lines.size();
  size_t n = 0;  // the next line, from 0
  int good = 0;
  for (int s = 1; s <= kStoryCount; ++s) {
    Story story;
    // When the lines run out, an empty line stands in; its points keep X = -1, so the story is not
    // counted as good.
    story.Points = ParsePointsLine(n < count ? lines[n] : std::string());
    ++n;
    // The text runs up to the next "#" line; its lines past the 13th are skipped.
    while (n < count && !(!lines[n].empty() && lines[n][0] == '#')) {
      if (story.Lines.size() < size_t(kStoryLines)) story.Lines.push_back(lines[n]);
      ++n;
    }
    if (story.Points[0].X >= 0 && story.Points[1].X >= 0) ++good;
    set.Stories.push_back(std::move(story));
  }
  if (good < kStoryCount) {
    set.Stories.clear();
    set.Error = "Le fichier "_cp + shownName + "\rdoit contenir 10 histoires."_cp;
  }
  return set;
}
