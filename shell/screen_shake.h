// The jolt of a refused move (ziviva's rooms, keymaze's walls): the picture jumps six times by
// a few lines and bytes through the display start address, with a rumble when sound is on.
#pragma once

// Six jolts of 32 ms, slept on the clock and each one shown; then the picture back in place
// and the speaker silent. Only the low byte of the start address moves, so the page on show
// stays on show.
void ShakeScreen();
