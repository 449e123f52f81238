#pragma once

// What a listener hears for a control that stands for one gray point: the
// point's percentage, "Punto de gris 45 %", the same on every page.

#include <QString>

// Gray point index `k` is the point of 5k %.
QString grayPointName(int k);
