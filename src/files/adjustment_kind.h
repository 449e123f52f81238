#pragma once

// The four kinds of adjustment file and what tells them apart: the extension
// and the folder that holds them. The numbers are shared with the registry
// choices and the name check, so they must not change; what each kind's
// record holds is left to its record file class.

#include <QLatin1StringView>

enum class AdjustmentKind
{
    Cal = 0,
    Ton = 1,
    Gap = 2,
    Cmb = 3
};

// Every extension is four characters including the dot; stripping one always
// removes exactly the last four characters of a name.
constexpr int kExtensionLength = 4;

// ".cal", ".ton", ".gap" or ".cmb".
QLatin1StringView adjustmentExtension(AdjustmentKind kind);

// The kind's sub-folder of the model folder: "RGB", "GAP" or "CMB"; empty for
// `Cal`, which has no folder.
QLatin1StringView adjustmentFolder(AdjustmentKind kind);

// The shared folders of the working folder: gray tone files supplied with the
// program, and the test pictures.
inline constexpr QLatin1StringView kSharedToneFolder{"DGT"};
inline constexpr QLatin1StringView kImageFolder{"IMG"};
