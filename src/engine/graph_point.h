#pragma once

// A pixel position on a curve graph, either in the graph control's client
// coordinates or relative to the graph rectangle (local). The engine has no
// window system, so this stands in for the toolkit's point type.

struct GraphPoint
{
    int x = 0;
    int y = 0;

    friend bool operator==(const GraphPoint&, const GraphPoint&) = default;
};
