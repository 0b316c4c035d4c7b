// What the pupil sees: the windows on the screen and the texts drawn.
#include <filesystem>

#include "foundation/collections.h"
#include "platform/cp437.h"
#include "platform/graph/framebuffer.h"
#include "tests/harness/internal.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/picture_message.h"
#include "ui/view.h"
#include "ui/window.h"

namespace harness {
namespace detail {

std::string Utf8(const std::string& cp) {
  return cp437::ToUtf8(cp);
}

// Leaves out v itself and lists a window before those inside it. Views of other types are not
// listed but are searched too; a null v adds nothing.
void CollectWindows(View* v, std::vector<View*>& out) {
  for (View* c = v ? v->First : nullptr; c; c = c->Next) {
    if (dynamic_cast<Window*>(c) || dynamic_cast<PictureBubbleBox*>(c)) out.push_back(c);
    CollectWindows(c, out);
    if (c->Next == v->First) break;  // a circular child list
  }
}

namespace {

// StringList counts from 1. The lines "A" and "B" give "A\rB"; a null list gives an empty string.
std::string Joined(const StringList* lines) {
  std::string text;
  for (int i = 1; lines && i <= lines->Count(); ++i)
    text += (i > 1 ? "\r" : "") + lines->GetString(i);
  return text;
}

std::string TitleOf(View* v) {
  auto* w = dynamic_cast<Window*>(v);
  return w ? w->Title : "";
}

}  // namespace

// The text is taken by the first type that fits; a window of another type keeps its title and an
// empty text.
Dialog Describe(View* v) {
  Dialog d{Utf8(TitleOf(v)), "", ""};
  if (auto* i = dynamic_cast<InfoBox*>(v))
    d.text = Utf8(i->Text);
  else if (auto* q = dynamic_cast<YesNoDialog*>(v))
    d.text = Utf8(q->Text);
  else if (auto* p = dynamic_cast<InputDialog*>(v))
    d.text = Utf8(p->Text);
  else if (auto* b = dynamic_cast<PictureBubbleBox*>(v)) {
    d.text = Utf8(Joined(b->Lines));
    // Drops the folder, so tests don't depend on where the pictures lie.
    d.picture = Utf8(std::filesystem::path(b->PictureFile).filename().string());
  }
  return d;
}

// Reads the tree as it stands now: a window already closed is missing here, though the recorder of
// the run still has it.
std::vector<Dialog> OpenNow() {
  std::vector<View*> ws;
  CollectWindows(TheApplication, ws);
  std::vector<Dialog> out;
  for (View* w : ws) out.push_back(Describe(w));
  return out;
}

}  // namespace detail

std::vector<Dialog> Pupil::OpenDialogs() const {
  return detail::OpenNow();
}

std::vector<std::string> Pupil::TextsDrawn() const {
  std::vector<std::string> out;
  for (const gfx::TextRecord& t : gfx::TextLog()) out.push_back(detail::Utf8(t.text));
  return out;
}

}  // namespace harness
