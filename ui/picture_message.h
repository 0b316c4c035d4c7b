// A modal box in which a drawn character speaks: image 1 of a collection at the bottom left,
// a comic speech bubble with the text to its right, "OK" in the bubble's corner. No frame, no
// title bar; it puts the screen back when it closes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/collections.h"
#include "ui/sprite.h"
#include "ui/view.h"

// The bubble body (black frame, white inside) and its tail pointing down-left from the lower
// left edge, over a view of width x height; in the current viewport.
void DrawBubbleShape(int width, int height);

class SpeechBubble : public View {
 public:
  // Width: the widest line in the current text style (at least 1) + 30; height 16 per line
  // plus two lines of margin. The lines belong to the caller.
  SpeechBubble(int x, int y, const StringList* lines);
  void Draw() override;

  const StringList* Lines;
};

class PictureBubbleBox : public View {
 public:
  PictureBubbleBox(int x, int y, const StringList* lines, const std::string& pictureFile);
  // cmOK ends it with EndState 1; there is no cancel.
  void HandleEvent(InputEvent& event) override;
  // The picture is drawn once, white transparent, then dropped: a redraw shows the bubble only.
  void Draw() override;

  const StringList* Lines;
  std::unique_ptr<SpriteImage> Image;  // none once drawn, or when the collection failed
  std::string PictureFile;
};

namespace detail {
struct OwnedLines {
  std::unique_ptr<StringList> OwnLines;
};
}  // namespace detail

// The box over its own copy of a text cut at carriage returns, restoring the screen under it.
class PictureMessage : private detail::OwnedLines, public PictureBubbleBox {
 public:
  PictureMessage(int x, int y, const std::string& text, const std::string& pictureFile);
  ~PictureMessage() override;

  using detail::OwnedLines::OwnLines;
  std::unique_ptr<SpriteImage> Saved;  // the screen under the box, or none
};

// Lines of a text cut at carriage returns (a trailing empty part makes no line).
std::vector<std::string> SplitMessageLines(const std::string& text);

// A picture message at (x, y) when the collection exists, else a plain MessageBox.
void ShowPictureMessage(int x, int y, const std::string& text, const std::string& pictureFile);
