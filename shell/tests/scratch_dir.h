// A fresh empty folder made the current directory for one test, removed afterwards.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class ScratchDir {
 public:
  ScratchDir() {
    char tmpl[] = "/tmp/quarmelo-shell-XXXXXX";
    path_ = mkdtemp(tmpl);
    old_ = std::filesystem::current_path();
    // A nested folder, so that a name escaping with ".." would land in `outer_` and be seen.
    outer_ = path_;
    path_ /= "cwd";
    std::filesystem::create_directory(path_);
    std::filesystem::current_path(path_);
  }
  ~ScratchDir() {
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::remove_all(outer_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }
  const std::filesystem::path& Outer() const { return outer_; }

  static std::vector<uint8_t> Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  static void Write(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // Every entry under the outer folder, relative to it.
  std::vector<std::string> Entries() const {
    std::vector<std::string> all;
    for (auto& e : std::filesystem::recursive_directory_iterator(outer_))
      all.push_back(std::filesystem::relative(e.path(), outer_).string());
    std::sort(all.begin(), all.end());
    return all;
  }

 private:
  std::filesystem::path old_, path_, outer_;
};
