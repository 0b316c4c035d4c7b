// The closing curtain of a fatal end: black wedges grow from the two top corners and from the
// middle of the bottom edge until the screen is dark.
#pragma once

class View;

// The whole drawing takes about this long, shown every few lines with a sleep between.
constexpr int kCurtainMs = 1500;

void CurtainEffect(View& view);
