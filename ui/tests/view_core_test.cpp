/*
 * Checks the tree of views: how events travel through it, how selection and hover move, how data
 * records are split among children, and how views are destroyed or run as modals. Helper views
 * record what reaches them, and the tests compare those records with the links First, Next and
 * Prev and with the state flags. A view owns its inserted children and destroys them with itself,
 * so tests delete only roots or children they want gone early. A command that should end a modal
 * run is posted before the run starts, because the run does not return until it is told to end.
 */
#include <string>
#include <vector>

#include "platform/bios/mouse.h"
#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/view.h"

namespace {

// A view that notes every event it is offered and may consume it.
struct Probe : View {
  // The log is held by reference and must outlive the probe.
  Probe(std::vector<std::string>& log, std::string name, bool consume = false)
      : View(0, 0, 10, 10), log(log), name(std::move(name)), consume(consume) {}
  void HandleEvent(InputEvent& e) override {
    // The base class offers the event to the children first, so a parent probe notes its name only
    // if no child consumed it.
    View::HandleEvent(e);
    if (e.What == 0) return;
    log.push_back(name);
    if (consume) e.What = 0;
  }
  void Draw() override { ++draws; }
  std::vector<std::string>& log;
  std::string name;
  bool consume;
  int draws = 0;
};

// A view with a data record of `size` bytes, all set to its `mark`.
struct Record : View {
  Record(uint8_t size, uint8_t mark) : View(0, 0, 1, 1), size(size), mark(mark) {}
  // Takes exactly `size` bytes from the place the parent points to; a wrong offset in the parent
  // shows up in `got`.
  void SetData(const void* r) override {
    got.assign(static_cast<const uint8_t*>(r), static_cast<const uint8_t*>(r) + size);
  }
  void GetData(void* r) override {
    for (int i = 0; i < size; ++i) static_cast<uint8_t*>(r)[i] = mark;
  }
  uint16_t DataSize() override { return size; }
  uint8_t size, mark;
  std::vector<uint8_t> got;
};

class ViewCore : public uitest::AppTest {};

using uitest::KeyEvent;

TEST_F(ViewCore, RoutesToTheFocusedChildFirstThenTheOthersUntilConsumed) {
  // With c focused and a consuming, c is asked first, then the rest in insertion order; a takes
  // the event and b never sees it.
  struct Case {
    int focused;   // -1: none
    int consumer;  // -1: none
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {-1, -1, {"a", "b", "c"}}, {1, -1, {"b", "a", "c"}}, {2, 0, {"c", "a"}}, {1, 1, {"b"}},
      {-1, 1, {"a", "b"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> log;
    View owner(0, 0, 100, 100);
    // This owner has no parent that could select it, so the flag is set by hand.
    owner.State |= sfSelected;
    Probe* kids[3];
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
      kids[i] = new Probe(log, names[i], i == c.consumer);
      // The owner takes the probes over and frees them at the end of each round, before the log
      // goes.
      owner.Insert(kids[i]);
    }
    if (c.focused >= 0) kids[c.focused]->Select();
    InputEvent e = KeyEvent('x');
    owner.HandleEvent(e);
    EXPECT_EQ(log, c.order) << "focused " << c.focused << " consumer " << c.consumer;
    EXPECT_EQ(e.What == 0, c.consumer >= 0);
  }
}

TEST_F(ViewCore, AChildMayDestroyItselfWhileTheEventIsRouted) {
  struct Closer : View {
    Closer() : View(0, 0, 1, 1) {}
    // The object is gone when this returns, so the router must have fetched the next child before
    // the call. The event is left untouched and therefore goes on to the probe.
    void HandleEvent(InputEvent&) override { delete this; }
  };
  std::vector<std::string> log;
  View owner(0, 0, 10, 10);
  owner.Insert(new Closer);
  owner.Insert(new Probe(log, "after"));
  InputEvent e = KeyEvent('x');
  owner.HandleEvent(e);
  EXPECT_EQ(log, std::vector<std::string>{"after"});
  EXPECT_EQ(owner.First->Next, nullptr);
}

TEST_F(ViewCore, DestroyingAChildUnlinksItAndNeverLeavesItUnderThePointer) {
  std::vector<std::string> log;
  View* owner = new View(0, 0, 300, 300);
  auto* a = new Probe(log, "a");
  auto* b = new Probe(log, "b");
  auto* c = new Probe(log, "c");
  // Moves b away from its siblings: x = 55 falls in b's 50 to 59, while a and c cover only 0 to 9.
  b->X = 50;
  owner->Insert(a);
  owner->Insert(b);
  owner->Insert(c);
  app->Insert(owner);
  owner->Select();
  owner->Show();
  InputEvent move{};
  move.What = evMouseMove;
  move.X = 55;
  move.Y = 5;
  owner->HandleEvent(move);
  ASSERT_EQ(HoverView, b);

  delete b;
  EXPECT_EQ(a->Next, c);
  EXPECT_EQ(c->Prev, a);
  // The hover passes to the parent, so the global never points at a destroyed view.
  EXPECT_EQ(HoverView, owner);
  delete a;
  EXPECT_EQ(owner->First, c);
  EXPECT_EQ(c->Prev, nullptr);
  delete owner;  // c with it
  EXPECT_EQ(app->First, nullptr);
  EXPECT_NE(HoverView, owner);
}

TEST_F(ViewCore, ClickSelectsOnlyWhenTheOwnerIsInTheFocusChain) {
  for (bool ownerFocused : {true, false}) {
    View* owner = new View(0, 0, 100, 100);
    View* other = new View(0, 0, 10, 10);
    app->Insert(other);
    app->Insert(owner);
    (ownerFocused ? owner : other)->Select();
    View* line = new View(10, 10, 20, 20);
    // The flag asks for selection on a click, but the click takes effect only if the owner already
    // has the focus.
    line->State |= sfClickSelect;
    owner->Insert(line);
    InputEvent press{};
    press.What = evLeftDown;
    press.X = 15;
    press.Y = 15;
    line->HandleEvent(press);
    EXPECT_EQ(bool(line->State & sfSelected), ownerFocused);
    // Both go, so the next round starts with an empty application.
    delete owner;
    delete other;
  }
}

TEST_F(ViewCore, ErrorTextComesFromTheFirstFailingChild) {
  View v(0, 0, 1, 1);
  v.Insert(new View(0, 0, 1, 1));
  View* second = new View(0, 0, 1, 1);
  // The parent's own code is still 0, yet it counts as invalid because a child fails.
  second->ErrorCode = 3;
  v.Insert(second);
  EXPECT_FALSE(v.Valid());
  EXPECT_EQ(v.ErrorText(), " Format du fichier incorrect. ");
  // A code of its own that the parent has a text for comes before the children's.
  v.ErrorCode = 1;
  EXPECT_EQ(v.ErrorText(), " M\x82moire insuffisante pour continuer. ");
  v.ErrorCode = 9;  // a derived view's own code: the children are asked
  EXPECT_EQ(v.ErrorText(), " Format du fichier incorrect. ");
}

TEST_F(ViewCore, DataRecordIsTheChildrenRecordsInOrder) {
  View v(0, 0, 1, 1);
  auto* a = new Record(2, 0xA);
  auto* b = new Record(3, 0xB);
  v.Insert(a);
  v.Insert(b);
  EXPECT_EQ(v.DataSize(), 5);
  // Each child starts where the previous record ended: bytes 1 and 2 go to a, and b starts at
  // offset 2 with 3, 4 and 5.
  uint8_t in[5] = {1, 2, 3, 4, 5};
  v.SetData(in);
  EXPECT_EQ(a->got, (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(b->got, (std::vector<uint8_t>{3, 4, 5}));
  uint8_t out[5] = {};
  v.GetData(out);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 5), (std::vector<uint8_t>{0xA, 0xA, 0xB, 0xB, 0xB}));
}

TEST_F(ViewCore, OnlyTheLastPostedCommandIsDelivered) {
  View v(0, 0, 1, 1);
  // There is one place for a pending command, so the second post replaces the first; the later
  // read shows that 100 was not queued behind it.
  PostCommand(100, &v);
  PostCommand(200, nullptr);
  InputEvent e{};
  app->GetEvent(e);
  EXPECT_EQ(e.What, evCommand);
  EXPECT_EQ(e.Command, 200);
  app->GetEvent(e);
  EXPECT_NE(e.What, evCommand);
}

TEST_F(ViewCore, ShowOnAVisibleViewRedrawsOnlyItsChildren) {
  std::vector<std::string> log;
  Probe owner(log, "o");
  auto* child = new Probe(log, "c");
  owner.Insert(child);
  owner.Show();
  // The owner is visible by now, so its own Draw is skipped and only the child paints again.
  owner.Show();
  EXPECT_EQ(owner.draws, 1);
  EXPECT_EQ(child->draws, 2);
}

TEST_F(ViewCore, SelectTakesTheFocusFromTheSiblingAndDescends) {
  View* a = new View(0, 0, 1, 1);
  View* b = new View(0, 0, 1, 1);
  View* inner = new View(0, 0, 1, 1);
  // A first child that is not wanted: finding the focus on the second one proves it was remembered
  // and not just taken from the front.
  b->Insert(new View(0, 0, 1, 1));
  b->Insert(inner);
  app->Insert(a);
  app->Insert(b);
  a->Select();
  inner->Select();  // b's focus is remembered inside b while a has the focus
  // To be in the chain a view needs its ancestors selected too; inner is selected within b, but b
  // is not.
  EXPECT_FALSE(inner->InFocusChain());
  b->Select();
  EXPECT_FALSE(a->State & sfSelected);
  EXPECT_TRUE(inner->InFocusChain());
  EXPECT_EQ(app->FocusedChild(), b);
  View* locked = new View(0, 0, 1, 1);
  // With its flags cleared the view cannot be selected, so b must keep the focus.
  locked->State = 0;
  app->Insert(locked);
  locked->Select();
  EXPECT_EQ(app->FocusedChild(), b);
}

TEST_F(ViewCore, PaintingHidesThePointerAroundTheViewWithinTheScreen) {
  // The pointer is hidden up to 16 pixels outside the view on each side. For x = 100 and w = 50
  // that is 84 to 166, so 83 and 167 leave it visible. The views in the corners check that the
  // area still works where it would pass the screen's edge.
  struct Case {
    int x, y, w, h, px, py;
    bool hidden;
  };
  const Case cases[] = {
      {0, 0, 10, 10, 0, 0, true},         {0, 0, 10, 10, 26, 26, true},
      {0, 0, 10, 10, 27, 5, false},       {630, 470, 10, 10, 639, 479, true},
      {630, 470, 10, 10, 614, 454, true}, {630, 470, 10, 10, 613, 460, false},
      {100, 100, 50, 20, 84, 84, true},   {100, 100, 50, 20, 83, 100, false},
      {100, 100, 50, 20, 166, 136, true}, {100, 100, 50, 20, 167, 120, false},
  };
  for (const Case& c : cases) {
    View v(c.x, c.y, c.w, c.h);
    mousedrv::SetPos(c.px, c.py);
    // If the pointer were hidden already, the check after BeginPaint would prove nothing.
    ASSERT_TRUE(mousedrv::Visible());
    v.BeginPaint();
    EXPECT_EQ(!mousedrv::Visible(), c.hidden) << c.x << "," << c.y << " " << c.px << "," << c.py;
    v.EndPaint();
    EXPECT_TRUE(mousedrv::Visible());
  }
}

// A modal view that ends on command 500, or destroys its victim on 501; it counts GetData.
struct Modal : View {
  Modal() : View(0, 0, 50, 50) {}
  void HandleEvent(InputEvent& e) override {
    View::HandleEvent(e);
    if (e.What != evCommand) return;
    // A nonzero EndState ends the run and is also the result that Execute and ExecView return.
    if (e.Command == 500) EndState = 1;
    if (e.Command == 501 && victim) {
      // The victim is reached through the test's own pointer, so the test can see from the null
      // that it went.
      delete *victim;
      *victim = nullptr;
      EndState = 1;
    }
  }
  void GetData(void*) override { ++gets; }
  uint16_t DataSize() override { return 1; }
  int gets = 0;
  View** victim = nullptr;
};

TEST_F(ViewCore, QuitInsideExecViewEndsItWithCancelAndReachesTheOuterLoop) {
  uitest::Script("key Alt-X\n");
  int gets = 0;
  // ExecView destroys the view, so the count is copied out by the destructor while it still
  // exists.
  struct Watch : Modal {
    explicit Watch(int* out) : out(out) {}
    ~Watch() override { *out = gets; }
    int* out;
  };
  // A real buffer is passed, so a count of 0 means the cancelled run did not read the data and not
  // that there was nowhere to put it.
  uint8_t data = 0;
  EXPECT_EQ(ExecView(new Watch(&gets), &data), 2);
  EXPECT_EQ(gets, 0);
  // The modal loop must hand the quit command on, or the application would keep running after the
  // box closed.
  InputEvent e{};
  app->GetEvent(e);
  EXPECT_EQ(e.What, evCommand);
  EXPECT_EQ(e.Command, cmQuit);
}

TEST_F(ViewCore, ExecViewReselectsTheRememberedChildOnlyWhenItStillExists) {
  View* keeper = new View(0, 0, 1, 1);
  app->Insert(keeper);
  keeper->Select();
  PostCommand(500, nullptr);
  EXPECT_EQ(ExecView(new Modal, nullptr), 1);
  // The modal took the focus while it ran; afterwards it returns to the view that had it.
  EXPECT_EQ(app->FocusedChild(), keeper);

  View* doomed = keeper;
  auto* m = new Modal;
  // The remembered view dies during the run, so ExecView must check that it is still in the tree
  // before selecting it again.
  m->victim = &doomed;
  PostCommand(501, nullptr);
  EXPECT_EQ(ExecView(m, nullptr), 1);
  EXPECT_EQ(doomed, nullptr);
  EXPECT_EQ(app->First, nullptr);
}

TEST_F(ViewCore, InvalidViewsAreDroppedWithoutARun) {
  auto* bad = new View(0, 0, 1, 1);
  bad->ErrorCode = 1;
  // Result 2 is the same as for a cancel. The view is destroyed by the call, so the test must not
  // delete it, and a null view is answered in the same way.
  EXPECT_EQ(ExecView(bad, nullptr), 2);
  EXPECT_EQ(ExecView(nullptr, nullptr), 2);
  auto* bad2 = new View(0, 0, 1, 1);
  bad2->ErrorCode = 2;
  InsertView(bad2);
  EXPECT_EQ(app->First, nullptr);
  auto* good = new View(0, 0, 1, 1);
  InsertView(good);
  // InsertView also selects and shows a valid view, unlike a plain Insert.
  EXPECT_EQ(app->FocusedChild(), good);
  EXPECT_TRUE(good->State & sfVisible);
}

TEST_F(ViewCore, AFinishedViewRunAgainHandlesOneEventAndReturns) {
  auto* m = new Modal;
  app->Insert(m);
  PostCommand(500, nullptr);
  EXPECT_EQ(m->Execute(), 1);
  PostCommand(777, nullptr);
  // EndState is still 1 from the first run and is tested only after an event has been handled, so
  // exactly one is read.
  EXPECT_EQ(m->Execute(), 1);
  InputEvent e{};
  app->GetEvent(e);
  EXPECT_NE(e.Command, 777);  // consumed by the second run's one read
}

}  // namespace
