/*
 * Runs the game around its levels. KeymazeStartUp sets the sound, the display choice and the
 * program's path, and loads the icons; the application object then owns the wall tables from
 * constructor to destructor. Draw paints the title screen until StartMazeLevel switches it off and
 * creates the view for a level.
 */
#include "programs/keymaze/keymaze_app.h"

#include <utility>

#include "foundation/events.h"
#include "foundation/speaker.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "platform/process.h"
#include "programs/keymaze/corridor_view.h"
#include "programs/keymaze/key_icon.h"
#include "programs/keymaze/level_file.h"
#include "programs/keymaze/wall_geometry.h"
#include "shell/command_line.h"
#include "shell/random.h"
#include "ui/draw.h"
#include "ui/edition.h"
#include "ui/pcx.h"

bool TitleScreen = true;

KeymazeApp::KeymazeApp() {
  CurrentView = nullptr;
  TitleScreen = true;
  // These flags are globals: set again here, they make the first level of this run paint its frame
  // on both pages.
  BothPagesPending = true;
  FirstFrame = true;
  if (!Valid()) return;
  ReadLevelCount(*this);
  BuildWallGeometry();
  ActivePage = 0;
}

KeymazeApp::~KeymazeApp() {
  // The level first (when it is still ours), then the tables it drew with.
  for (View* c = First; c; c = c->Next)
    if (c == CurrentExercise) {
      // The child list is searched rather than deleting CurrentExercise directly, since only a
      // view still in the list belongs to us. The loop must stop here, as c->Next is gone with c.
      delete c;
      break;
    }
  CurrentExercise = CurrentView = nullptr;
  FreeWallGeometry();
}

void KeymazeApp::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[0]);
  Bar(0, 0, Width, Height);
  if (TitleScreen) {
    const int c = Width / 2;
    const char* const lines[3] = {"     KEYMAZE", "  LE LABYRINTHE", "DES CLES CACHEES"};
    const int x[3] = {c - 65, c - 69, c - 69}, y[3] = {41, 53, 66};
    SetColor(ShadeTable[9]);
    // Two coloured copies, 2 pixels apart, with the light one between them and a pixel higher,
    // give the letters their relief.
    for (int i = 0; i < 3; ++i) OutTextXY(x[i], y[i], lines[i]);
    for (int i = 0; i < 3; ++i) OutTextXY(x[i] - 2, y[i], lines[i]);
    SetColor(ShadeTable[15]);
    for (int i = 0; i < 3; ++i) OutTextXY(x[i] - 1, y[i] - 1, lines[i]);
    Randomize();
    for (int i = 0; i < 101; ++i) {
      const int sx = Random(620) + 10, sy = Random(310) + 5;
      PutPixel(sx, sy, ShadeTable[15]);
    }
    // The x position is rounded down to a multiple of 8: a Width of 640 gives 592.
    LoadPcx(ProgramDir + "copyr_s.pcx", int16_t((Width - 48) / 8 * 8), 280, 40, 40, 0x10, false,
            false);
    DrawIconImage(20, 280, KeyIcon);
  }
  EndPaint();
  ExerciseApp::Draw();
}

void KeymazeApp::Show() {
  Draw();
  State |= sfVisible;  // drawn once: View's Show only shows the children now
  View::Show();
  DrawPupilName();
}

View* KeymazeApp::MakeExercise(int16_t number) {
  return StartMazeLevel(number);
}

CorridorView* KeymazeApp::StartMazeLevel(int16_t number) {
  TitleScreen = false;
  // Cleared first, so that a level that fails to load leaves no pointer to the previous view.
  CurrentView = nullptr;
  // Centred across the screen: a Width of 640 puts the view at x = 10.
  auto* view = new CorridorView((Width - 620) / 2, 0, 620, 315, number, LevelPoints);
  if (!view->Valid()) {
    // The file changed under the run: it ends here, nothing recorded.
    delete view;
    PupilCode.clear();
    PostCommand(cmQuit, this);
    return nullptr;
  }
  CurrentView = view;
  return view;
}

void KeymazeStartUp() {
  SetEdition(2);
  ResetForceEga();
  SpeakerSoundInit();
  ForceEga = true;
  SpeakerOff();
  SoundOn = true;
  SetProgramPath(dos::FullPath(dos::ProgramPath()));
  // Both icons start out see-through, so a missing file only prints a message and its key is drawn
  // as nothing. The path is set earlier because the file names are built from ProgramDir.
  KeyIcon = ClearIcon();
  SmallKeyIcon = ClearIcon();
  for (auto [icon, name] : {std::pair{&KeyIcon, "cle.ico"}, std::pair{&SmallKeyIcon, "clepte.ico"}})
    if (!ReadIconFile(*icon, ProgramDir + name))
      process::WriteLnOut("Icône "_cp + name + " introuvable.");
  SpeakerOff();
}
