/*
 * Four kinds of adjustment file, with fixed values 0 to 3.
 */
#pragma once

enum class AdjustmentKind
{
    Cal = 0,
    Ton = 1,
    Gap = 2,
    Cmb = 3
};
