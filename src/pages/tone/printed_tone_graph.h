#pragma once

// The gray tone graph as the gray tone chart prints it: the flagged curves
// as the page shows them while browsing, with the points of the first
// flagged colour marked, on a 400 x 100 picture. Where the picture goes on
// the sheet is the chart layout's.

#include "pages/tone/tone_colours.h"

#include <QImage>

QImage printedToneGraph(const ToneColours& colours, const ToneColours::Curves& curves);
