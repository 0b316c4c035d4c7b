// Moves the X pointer over a window at a steady pace, as a pupil's hand would, for
// scripts/measure-floor: RATE moves a second for SECONDS, round a circle inside the window.
// Prints the number of moves made.
// usage: x_pointer_moves WINDOW RATE SECONDS
#include <X11/Xlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: x_pointer_moves WINDOW RATE SECONDS\n");
    return 2;
  }
  Window w = Window(std::strtoul(argv[1], nullptr, 0));
  double rate = std::atof(argv[2]), seconds = std::atof(argv[3]);
  Display* d = XOpenDisplay(nullptr);
  if (!d || rate <= 0) return 1;
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return 1;
  const int n = int(rate * seconds);
  const auto step = std::chrono::duration<double>(1 / rate);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) {
    // A circle a little under the window's size: every move lands on a new pixel.
    double t = i * 0.01;
    int x = int(a.width / 2 + a.width / 3 * std::cos(t));
    int y = int(a.height / 2 + a.height / 3 * std::sin(t));
    XWarpPointer(d, None, w, 0, 0, 0, 0, x, y);
    XFlush(d);
    std::this_thread::sleep_until(
        start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(step * (i + 1)));
  }
  XSync(d, False);
  std::printf("%d\n", n);
  XCloseDisplay(d);
  return 0;
}
