// The base of every screen element: a rectangle in a tree of views that routes events, runs
// modal loops and brackets its drawing with a pointer hide and a clipping viewport.
//
// Ownership and lifetime, for every view of the library and the programs:
// - An owner owns its children. Insert, InsertView and ExecView take over the view they are
//   given, valid or not; destroying a view destroys its children first, then unlinks it.
// - A handler never deletes a sibling or its owner: the event is still being routed through
//   them. It posts a command, and the owner deletes the view when that command reaches it,
//   after routing. A view may delete its own children, or itself as its last act.
// - A view remembered across a modal run may be gone when the run ends: look for it among the
//   owner's children before using it (ExecView does so for the focus).
// - What a view owns outside the tree is a std::unique_ptr. A raw pointer member never owns:
//   it names a child (the tree owns it) or something its maker keeps.
// - Constructors and destructors reach only their own class's version of a virtual member:
//   they call a non-virtual helper, or the header says that an override is not reached.
// - A view that paints when it goes (a Window puts back the screen it covered) does so after
//   its children are gone, so the last thing drawn is what it restores.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/command_ranges.h"
#include "foundation/events.h"

class Application;

// State bits.
enum : uint16_t { sfVisible = 1, sfSelectable = 2, sfSelected = 4, sfClickSelect = 8 };

// Commands of the view core and of every window.
enum : uint16_t { cmQuit = 1, cmNext = 6, cmPrevious = 7, cmOK = 10, cmCancel = 11 };
static_assert(CommandsOf(CommandOwner::Core, {cmQuit, cmNext, cmPrevious, cmOK, cmCancel}));

class View {
 public:
  View(int x, int y, int w, int h);
  // Destroys the children (each with its own destructor), then unlinks the view from its owner;
  // the pointer takes the owner's cursor. A destroyed view never stays in HoverView.
  virtual ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  virtual void HandleEvent(InputEvent& event);
  // Draws itself when not yet visible, then shows every child (clearing its visible bit first).
  virtual void Show();
  virtual void Draw() {}
  // Hides the pointer around the view, sets the viewport to the view (clipping) and resets the
  // styles: font 0 size 1, left/top, solid fill in ShadeTable[14], solid thin line.
  virtual void BeginPaint();
  // Ends the hide; viewport back to the whole screen; the same default styles.
  virtual void EndPaint();
  // Data records: the concatenation of the children's records in child order.
  virtual void SetData(const void* record);
  virtual void GetData(void* record);
  virtual uint16_t DataSize();
  // Asks the owner; without an owner What := 0.
  virtual void GetEvent(InputEvent& event);
  virtual void Select();
  virtual void Unselect();
  // ErrorCode == 0 and every child valid.
  virtual bool Valid();
  virtual std::string ErrorText();

  // Takes over `view` and every view chained behind it through Next; neither draws nor selects.
  void Insert(View* view);
  // The point plus the X, Y of every owner up to the root: GetOrigin(X, Y) is the view's screen
  // origin.
  void GetOrigin(int x, int y, int& ox, int& oy) const;
  void ScreenOrigin(int& ox, int& oy) const { GetOrigin(X, Y, ox, oy); }
  // The screen point lies in the view's screen rectangle, both edges included.
  bool Contains(int x, int y) const;
  View* FocusedChild() const;
  bool InFocusChain() const;
  // The modal loop: Select, Show, cursor; GetEvent / HandleEvent until EndState != 0; Unselect.
  uint8_t Execute();

  View* Prev = nullptr;
  View* Next = nullptr;
  View* Owner = nullptr;
  View* First = nullptr;
  int16_t X, Y, Width, Height;
  uint16_t State = sfSelectable;
  uint8_t ErrorCode = 0;
  uint8_t EndState = 0;  // 0 while running modally; 1 OK, 2 cancel
  bool MouseInside = false;
  const MouseCursorShape* Cursor = nullptr;  // nullptr shows ArrowCursor
};

// The running application and the view under the pointer (nullptr when none).
extern Application* TheApplication;
extern View* HoverView;
// Told of each view Insert has just linked into an owner (every view of a chain, in order);
// nullptr by default. The whole-program test harness records every window that opens through
// it, however soon another takes its place.
extern void (*ViewInserted)(View* view);

// Puts a command event (What evCommand, Info = the sender) as the one pending event, replacing
// whatever was pending, except a pending cmQuit, which is never replaced: the pupil's quit
// always reaches the quit rule, whatever a handler posts after it.
void PostCommand(uint16_t command, View* sender);
// Runs `view` modally inside TheApplication and destroys it; takes it over in every case.
// `data` (may be nullptr) goes in with SetData and comes back with GetData on an OK end.
// Returns the EndState, 2 for a nullptr or invalid view.
uint8_t ExecView(View* view, void* data);
// Inserts a valid view into TheApplication, selects and shows it; an invalid one is destroyed.
void InsertView(View* view);
