#pragma once

// The curves of a gray balance that nothing has moved yet, as the default
// gray balance file "Original" stores them: a balance state with no paper and
// no chosen points, whose three curves run straight from black to white. The
// gray balance lists of the main window and the settings page hand this to
// their FileList; writing the file is the list's business.

#include "files/default_balance_file.h"

NeutralCurves neutralBalanceCurves();
