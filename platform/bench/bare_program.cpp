// The floor of a headless run (scripts/measure-floor): a C++ program that starts, takes its
// name as a string and ends, built like ours. What any C++ program costs to start and end.
#include <cstdio>
#include <string>

int main(int, char** argv) {
  std::string name = argv[0];
  return name.empty() ? std::puts("?") : 0;
}
