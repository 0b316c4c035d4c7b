// quarmelo_pictures pcx OUT.pcx IN.png
// quarmelo_pictures xgf OUT.xgf IN1.png IN2.png ...   (image 1 is IN1)
#include <cstdio>
#include <string>
#include <vector>

#include "tools/picture_convert.h"

namespace {

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

int Usage() {
  std::fprintf(stderr,
               "usage: quarmelo_pictures pcx OUT.pcx IN.png\n"
               "       quarmelo_pictures xgf OUT.xgf IN.png...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  const std::string kind = argv[1], out = argv[2];
  if ((kind == "pcx" && argc != 4) || (kind != "pcx" && kind != "xgf")) return Usage();
  std::vector<uint8_t> bytes;
  for (int i = 3; i < argc; ++i) {
    pictures::Indexed img;
    std::string error;
    if (!pictures::ReadPng(argv[i], img, error)) {
      std::fprintf(stderr, "quarmelo_pictures: %s\n", error.c_str());
      return 1;
    }
    const auto part = kind == "pcx" ? pictures::EncodePcx(img) : pictures::EncodeBlock(img);
    bytes.insert(bytes.end(), part.begin(), part.end());
  }
  if (!WriteFile(out, bytes)) {
    std::fprintf(stderr, "quarmelo_pictures: cannot write %s\n", out.c_str());
    std::remove(out.c_str());
    return 1;
  }
  return 0;
}
