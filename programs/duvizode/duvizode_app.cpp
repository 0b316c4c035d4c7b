/*
 * Loads and shuffles the stories when the program starts, then builds each exercise from the story
 * of its number: a text view below and a journey view above. If the file cannot serve, Stories
 * stays empty, the pupil sees the reason and cmQuit is posted.
 */
#include "programs/duvizode/duvizode_app.h"

#include "platform/graph/graph.h"
#include "programs/duvizode/journey_view.h"
#include "programs/duvizode/story_text_view.h"
#include "shell/data_lines.h"
#include "shell/shuffle.h"
#include "ui/dialogs.h"
#include "ui/sprite.h"

StorySet ReadStories(const std::string& fileName) {
  StorySet set;
  std::unique_ptr<StringList> list = ReadDataLines(fileName, set.Error);
  if (!list) return set;
  std::vector<std::string> lines;
  for (int i = 1; i <= list->Count(); ++i) lines.push_back(list->GetString(i));
  return ParseStories(lines, ShownFileName(fileName));
}

DuvizodeApp::DuvizodeApp(int16_t count) {
  ExerciseCount = count;
  if (!Valid()) return;
  DataFileName = ScanDataFileParameter(".chp");
  if (DataFileName.empty()) return;
  if (!ReadStoryFile()) PostCommand(cmQuit, this);
}

bool DuvizodeApp::ReadStoryFile() {
  StorySet set = ReadStories(DataFileName);
  if (!set.Error.empty()) {
    Stories.clear();
    MessageBox(set.Error);
    return false;
  }
  Stories = std::move(set.Stories);
  CyclicShuffle(Stories);
  return true;
}

void DuvizodeApp::Draw() {
  DrawBackground(14, "Duvizode.pcx", 480, 20, 160, 275);
  SpriteImage walker;
  walker.InitLoad(ProgramDir + "chapero2.xgf", 1);
  if (walker.OK()) {
    BeginPaint();
    walker.Draw(504, 400, 5);
    EndPaint();
  }
  ExerciseApp::Draw();
}

View* DuvizodeApp::MakeExercise(int16_t number) {
  // No exercise without its story: a run without usable stories ends instead.
  if (number < 1 || number > int(Stories.size())) {
    // This also covers the constructor's early returns, which leave Stories empty.
    PostCommand(cmQuit, this);
    return nullptr;
  }
  const Story& story = Stories[size_t(number - 1)];
  for (View* c = First; c; c = c->Next)
    if (c == TextView) {
      // The old text is deleted only when found among the children, so a null TextView is
      // harmless. The loop must stop here, as c->Next can no longer be read.
      delete c;
      break;
    }
  TextView = new StoryTextView(15, 322, 480, 130, story.Lines);
  Insert(TextView);
  TextView->Show();
  // Unlike the text, which is inserted and shown here, the graph is only handed back to the
  // caller.
  return new JourneyView(15, 5, 450, 313, number, 10, story.Points);
}
