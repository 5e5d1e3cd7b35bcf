#pragma once
// The intro film: the kitchen, the cheeky ingredients storming in, the kitchen-tool
// towers holding the line, and the restaurant the spoils feed.

#include "Canvas.h"

namespace intro {

constexpr double FILM_SECONDS = 15.0;

/// Draws the film at time t (seconds) on a canvas of any portrait size.
void DrawFrame(Canvas& canvas, double t);

}  // namespace intro
