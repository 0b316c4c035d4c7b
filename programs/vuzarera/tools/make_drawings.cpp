// Writes the ".imm" file of drawings described in a text file: make_drawings IN.txt OUT.imm.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/dos/dos.h"
#include "programs/vuzarera/drawing_description.h"
#include "programs/vuzarera/drawing_file.h"

// Returns 2 for a wrong call and 1 for input or output that fails. The output is created only
// after the whole text has parsed.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_drawings IN.txt OUT.imm\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream text;
  text << in.rdbuf();
  DrawingDescription d = ParseDrawingDescription(text.str());
  if (!in || !d.Error.empty() || d.Drawings.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], d.Error.empty() ? "no drawing" : d.Error.c_str());
    return 1;
  }
  dos::Handle file = 0;
  bool ok = dos::Create(argv[2], file) == 0;
  // The first failure, even that of Create, stops further writes through the short circuit.
  for (const auto& drawing : d.Drawings) ok = ok && WriteDrawing(file, *drawing);
  // Zero means that no handle was obtained.
  if (file) dos::Close(file);
  if (!ok) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
    return 1;
  }
  return 0;
}
