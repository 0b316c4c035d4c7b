/*
 * Keeps the tree of views linked, passes events and data records down it, and runs views modally.
 * Children form a doubly linked list from First, with Owner pointing up; drawing, routing and
 * destruction walk that list. A modal run goes from ExecView through Insert to Execute, whose loop
 * fetches events through the owners with GetEvent and hands them to HandleEvent until EndState is
 * set. The sfSelected bits mark the focus path, while HoverView and MouseInside decide which
 * cursor shows.
 */
#include "ui/view.h"

#include <cstring>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "ui/application.h"
#include "ui/draw.h"

Application* TheApplication = nullptr;
View* HoverView = nullptr;
void (*ViewInserted)(View* view) = nullptr;

namespace {

const char* const kErrorTexts[] = {
    " Mémoire insuffisante pour continuer. ", " Ouverture de fichier impossible. ",
    " Format du fichier incorrect. ",         " Erreur en lecture du fichier. ",
    " Erreur en écriture du fichier. ",       " Erreur à la fermeture du fichier. ",
};

// Run at both ends of a paint, so that one view's styles do not leak into the next view's drawing.
void DefaultStyles() {
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetTextJustify(LeftText, TopText);
  SetFillStyle(SolidFill, ShadeTable[14]);
  SetLineStyle(SolidLn, 0, NormWidth);
}

// A consumed event has What 0 and so falls outside the range.
bool IsMouseEvent(uint16_t what) {
  return what >= 1 && what <= 128;
}

}  // namespace

View::View(int x, int y, int w, int h)
    : X(int16_t(x)), Y(int16_t(y)), Width(int16_t(w)), Height(int16_t(h)) {}

View::~View() {
  View* child = First;
  while (child) {
    // Read before the delete, because the child's memory is gone after it.
    View* next = child->Next;
    delete child;  // unlinks itself, moving First on
    child = next;
  }
  if (Owner) {
    // First changes only when this view heads the list; further along, the Prev and Next links
    // below bypass it.
    if (Owner->First == this) Owner->First = Next;
    SetMouseCursor(Owner->Cursor);
  }
  if (Prev) Prev->Next = Next;
  if (Next) Next->Prev = Prev;
  // The pointer's view is gone: the owner (or nobody) is under the pointer now.
  if (HoverView == this) HoverView = Owner;
  Prev = Next = Owner = nullptr;
}

void View::Insert(View* view) {
  if (!view) return;
  // New views join at the end, so they are shown after their older siblings and draw over them.
  View* last = First;
  while (last && last->Next) last = last->Next;
  // The whole chain gets the new owner, but only its head needs a new Prev; the links inside it
  // stay as they are.
  for (View* v = view; v; v = v->Next) v->Owner = this;
  if (last) {
    last->Next = view;
    view->Prev = last;
  } else {
    First = view;
    view->Prev = nullptr;
  }
  if (ViewInserted)
    for (View* v = view; v; v = v->Next) ViewInserted(v);
}

// A view at (5, 6) whose owner sits at (100, 50) under a root at (0, 0) gets (105, 56).
void View::GetOrigin(int x, int y, int& ox, int& oy) const {
  ox = x;
  oy = y;
  for (const View* o = Owner; o; o = o->Owner) {
    ox += o->X;
    oy += o->Y;
  }
}

bool View::Contains(int x, int y) const {
  int ox, oy;
  ScreenOrigin(ox, oy);
  return x >= ox && x <= ox + Width - 1 && y >= oy && y <= oy + Height - 1;
}

View* View::FocusedChild() const {
  for (View* c = First; c; c = c->Next)
    if (c->State & sfSelected) return c;
  return nullptr;
}

// One unselected view anywhere on the way up, the root included, breaks the chain.
bool View::InFocusChain() const {
  if (!Owner) return State & sfSelected;
  if (!(State & sfSelected)) return false;
  return Owner->InFocusChain();
}

// The sibling that held the focus is unselected before this view takes it. Unselect leaves the
// bits further down alone, so a branch that is selected again finds its former focused child and
// passes the call on to it.
void View::Select() {
  if (!(State & sfSelectable)) return;
  if (!(State & sfSelected) && Owner) {
    if (View* f = Owner->FocusedChild()) f->Unselect();
  }
  State |= sfSelected;
  if (View* f = FocusedChild()) f->Select();
}

void View::Unselect() {
  State &= ~sfSelected;
}

void View::Show() {
  if (!(State & sfVisible)) {
    State |= sfVisible;
    Draw();
  }
  for (View* c = First; c; c = c->Next) {
    // With the bit cleared the child draws itself again. Calling Show on a visible view therefore
    // redraws its children but not the view itself.
    c->State &= ~sfVisible;
    c->Show();
  }
}

void View::BeginPaint() {
  int ox, oy;
  ScreenOrigin(ox, oy);
  int maxX = GetMaxX(), maxY = GetMaxY();
  // The 16-pixel margin also catches a pointer that merely reaches into the view. The result is
  // cut to the screen: a view at x 10 would start at -6 and starts at 0.
  int x1 = ox - 16, y1 = oy - 16, x2 = ox + Width + 16, y2 = oy + Height + 16;
  if (x1 < 0) x1 = 0;
  if (y1 < 0) y1 = 0;
  if (x2 > maxX) x2 = maxX;
  if (y2 > maxY) y2 = maxY;
  HideMouseIn(x1, y1, x2, y2);
  // From here on, drawing coordinates count from the view's own top left corner.
  SetViewPort(ox, oy, ox + Width - 1, oy + Height - 1, true);
  DefaultStyles();
}

// Must follow every BeginPaint; otherwise the pointer's hide is not ended and later drawing stays
// clipped to this view.
void View::EndPaint() {
  EndHideMouseIn();
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
  DefaultStyles();
}

// Each child reads from where the previous one stopped: with sizes 2 and 8, the second starts at
// offset 2. The layout of the record therefore depends on the order of insertion, and DataSize
// must match what SetData and GetData use.
void View::SetData(const void* record) {
  const uint8_t* p = static_cast<const uint8_t*>(record);
  for (View* c = First; c; c = c->Next) {
    c->SetData(p);
    p += c->DataSize();
  }
}

void View::GetData(void* record) {
  uint8_t* p = static_cast<uint8_t*>(record);
  for (View* c = First; c; c = c->Next) {
    c->GetData(p);
    p += c->DataSize();
  }
}

uint16_t View::DataSize() {
  unsigned n = 0;
  for (View* c = First; c; c = c->Next) n += c->DataSize();
  return uint16_t(n);
}

void View::GetEvent(InputEvent& event) {
  if (Owner) {
    Owner->GetEvent(event);
  } else {
    event.What = 0;
  }
}

bool View::Valid() {
  if (ErrorCode != 0) return false;
  for (View* c = First; c; c = c->Next)
    if (!c->Valid()) return false;
  return true;
}

// The view's own text comes first, then the first one found among the children. Codes start at 1,
// so code 2 picks the second entry, the file that cannot be opened.
std::string View::ErrorText() {
  std::string text;
  if (ErrorCode >= 1 && ErrorCode <= 6) text = cp437::FromUtf8(kErrorTexts[ErrorCode - 1]);
  for (View* c = First; c && text.empty(); c = c->Next) text = c->ErrorText();
  return text;
}

void View::HandleEvent(InputEvent& event) {
  if (event.What == evCommand && event.Command == cmQuit) {
    // Ends this view's loop and puts the quit back, so that the loop outside it receives the same
    // event and ends in turn.
    EndState = 2;
    PutEvent(event);
    return;
  }
  if (IsMouseEvent(event.What) && (State & sfVisible)) {
    bool inside = Contains(event.X, event.Y);
    // Acts only when the pointer crosses the edge. Owners run this before their children, so on
    // entering nested views the innermost one sets its cursor last.
    if (inside && !MouseInside) {
      MouseInside = true;
      SetMouseCursor(Cursor);
      HoverView = this;
    } else if (!inside && MouseInside) {
      MouseInside = false;
      // If another view has already claimed HoverView, its cursor is left alone.
      if (HoverView == this) {
        HoverView = Owner;
        SetMouseCursor(Owner ? Owner->Cursor : nullptr);
      }
    }
  }
  // Selecting before the event is routed means that the children already find this view in the
  // focus chain when they receive the press.
  if (event.What == evLeftDown && !(State & sfSelected) && (State & sfSelectable) &&
      (State & sfClickSelect) && Contains(event.X, event.Y) && Owner && Owner->InFocusChain())
    Select();
  // The focused child sees the event first; its siblings get it only while What is not 0.
  View* focused = FocusedChild();
  if (focused) focused->HandleEvent(event);
  // The next sibling is taken first, so a child may destroy itself in its handler.
  for (View* c = First; c && event.What != 0;) {
    View* next = c->Next;
    if (c != focused) c->HandleEvent(event);
    c = next;
  }
}

// EndState must be 0 on entry: the loop tests it only after an event, so a value left from an
// earlier run ends it after one pass.
uint8_t View::Execute() {
  Select();
  Show();
  SetMouseCursor(Cursor);
  do {
    InputEvent event{};
    GetEvent(event);
    if (event.What != 0) HandleEvent(event);
  } while (EndState == 0);
  Unselect();
  return EndState;
}

void PostCommand(uint16_t command, View* sender) {
  // A quit (a window close, Alt-X) that a modal loop handed back must reach the application's
  // quit rule: a handler that posts its next step after a message box never overwrites it.
  if (PendingEvent.What == evCommand && PendingEvent.Command == cmQuit) return;
  InputEvent event{};
  event.What = evCommand;
  event.Command = command;
  event.Info = sender;
  PutEvent(event);
}

uint8_t ExecView(View* view, void* data) {
  if (!view) return 2;
  if (!view->Valid() || !TheApplication) {
    delete view;
    return 2;
  }
  View* remembered = TheApplication->FocusedChild();
  TheApplication->Insert(view);
  // Filled in before Execute shows the view, so the first drawing already has the values.
  if (data) view->SetData(data);
  uint8_t r = view->Execute();
  // Read before the delete, and only after an OK: a cancel leaves the caller's record as it was.
  if (r == 1 && data) view->GetData(data);
  delete view;
  // The dialog's handlers may have destroyed the remembered child meanwhile.
  if (remembered) {
    for (View* c = TheApplication->First; c; c = c->Next) {
      if (c == remembered) {
        remembered->Select();
        break;
      }
    }
  }
  return r;
}

// Returns at once, unlike ExecView: the view lives on as a child of the application until
// something deletes it.
void InsertView(View* view) {
  if (!view) return;
  if (!view->Valid() || !TheApplication) {
    delete view;
    return;
  }
  TheApplication->Insert(view);
  view->Select();
  view->Show();
}
