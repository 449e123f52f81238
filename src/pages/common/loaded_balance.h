#pragma once

// The start of a gray balance run's work on a paper: the session's balance
// state made afresh and loaded from the file the selection names, or from
// the paper's defaults for a new adjustment, together with the texts of the
// file that the information panels show. Every page that begins a gray
// balance adjustment loads this way, so that a file means the same on each;
// what the page then does with the state is its own.

#include "engine/balance_state.h"

#include <QString>

class QWidget;
class WizardSession;

struct LoadedBalance
{
    // Starts the session's balance state on its paper in `mode`. A file that
    // cannot be read is told over `owner` and the paper's defaults are used
    // instead.
    static LoadedBalance start(WizardSession& session, QWidget& owner,
                               BalanceMode mode = BalanceMode::Adjust);

    QString comment;  // the file's, or the paper name when no file was read
    QString dateText; // the file's creation time; empty when no file was read
};
