#pragma once

// The kinds of wizard page. The registry keeps one slot per kind, so at most
// one page of each kind exists at a time. The comments give the dialog each
// page is laid out from.

enum class PageKind
{
    GrayTone,         // 141
    CurveEditor,      // 138
    Realign,          // 144, opened from the realignment setup page
    RealignSetup,     // 143
    ExtraPointEntry,  // 135
    ExtraPointSelect, // 134
    FourPointEntry,   // 133
    FourPointPrint,   // 139
    GrayBalanceStart, // 132
    SettingsList,     // 142
    Verification,        // the ring-around's verification entry
    VerificationHistory, // the verifications over time
    SecondLook,          // the blind second look, opened from an entry page
};

constexpr int PageKindCount = 13;
