// quarmelo_pictures pcx OUT.pcx IN.png
// quarmelo_pictures pcxpal OUT.pcx IN.png   (an indexed PNG: its indices and palette kept)
// quarmelo_pictures xgf OUT.xgf IN1.png IN2.png ...   (image 1 is IN1)
// quarmelo_pictures ico OUT.ico IN.png                 (32 x 32, transparency kept)
#include <cstdio>
#include <string>
#include <vector>

#include "tools/picture_convert.h"

namespace {

// The file is closed before the result of the write is looked at, so it is closed on failure too,
// and an error that shows only when buffered bytes are flushed still gives false.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

int Usage() {
  std::fprintf(stderr,
               "usage: quarmelo_pictures pcx OUT.pcx IN.png\n"
               "       quarmelo_pictures pcxpal OUT.pcx IN.png\n"
               "       quarmelo_pictures xgf OUT.xgf IN.png...\n"
               "       quarmelo_pictures ico OUT.ico IN.png (32 x 32)\n");
  return 2;
}

}  // namespace

// The whole output is built in memory before the file is opened, so a bad input leaves an existing
// OUT file alone. Wrong arguments exit with 2, other failures with 1.
int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  const std::string kind = argv[1], out = argv[2];
  const bool single = kind == "pcx" || kind == "pcxpal" || kind == "ico";
  if ((single && argc != 4) || (!single && kind != "xgf")) return Usage();
  std::vector<uint8_t> bytes;
  if (kind == "pcxpal") {
    pictures::Indexed img;
    pictures::Palette palette;
    std::string error;
    if (!pictures::ReadIndexedPng(argv[3], img, palette, error)) {
      std::fprintf(stderr, "quarmelo_pictures: %s\n", error.c_str());
      return 1;
    }
    bytes = pictures::EncodePcx(img, palette);
  }
  // With pcxpal the bytes are already complete, so the loop does not run.
  for (int i = 3; kind != "pcxpal" && i < argc; ++i) {
    pictures::Indexed img;
    std::vector<uint8_t> clear;
    std::string error;
    if (!pictures::ReadPng(argv[i], img, error, &clear)) {
      std::fprintf(stderr, "quarmelo_pictures: %s\n", error.c_str());
      return 1;
    }
    // EncodeIcon returns nothing for another size, which would end up as an empty file; here the
    // message can name the input.
    if (kind == "ico" && (img.width != 32 || img.height != 32)) {
      std::fprintf(stderr, "quarmelo_pictures: %s: an icon is 32 x 32\n", argv[i]);
      return 1;
    }
    const auto part = kind == "pcx"   ? pictures::EncodePcx(img)
                      : kind == "ico" ? pictures::EncodeIcon(img, clear)
                                      : pictures::EncodeBlock(img);
    // Blocks are joined in argument order with nothing between them; the other kinds pass here
    // once.
    bytes.insert(bytes.end(), part.begin(), part.end());
  }
  if (!WriteFile(out, bytes)) {
    std::fprintf(stderr, "quarmelo_pictures: cannot write %s\n", out.c_str());
    // Keeps a partly written file from being taken for a finished one.
    std::remove(out.c_str());
    return 1;
  }
  return 0;
}
