#pragma once

// A gray tone file (".gap", 1024 bytes): the small amount curves of the three
// colour channels that are subtracted from a gray balance file's curves, with
// a flag per channel and a comment. It stores and returns the curves; making
// them and merging them are left to the gray tone page and the merge.
//
// Layout: 0..2 flag byte per channel, 3 reserved; 4, 26, 48: the 22 point
// inputs of channels 0, 1, 2 (one byte each); 70..127 reserved; 128..255
// comment; 256, 512, 768: the 256-byte tables of channels 0, 1, 2. A point's
// output is not stored: it is the table entry at its input.

#include "files/record_file.h"
#include "files/record_point.h"

class GrayToneFile : public RecordFile
{
public:
    static constexpr std::size_t kSize = 1024;
    static constexpr std::size_t kCommentSize = 128;

    GrayToneFile();

    // "Neutro.gap": the shipped gray tone that changes nothing, which a gray
    // tone list falls back to.
    static QString neutralName();

    // Fills the whole record from the page's curves: the inputs of the first
    // `count` points of each channel (the other slots stay 0; `count` is cut
    // to 0..22), the three flag bytes, the comment and the tables.
    void setCurves(const ChannelPoints& points, int count, const std::array<std::uint8_t, 3>& flags,
                   QStringView comment, const CurveTables& tables);

    // The flag byte of channel 0..2; 0 for any other channel.
    std::uint8_t channelFlag(int channel) const;

    // All 22 slots of a channel as (input, table[input], 0). False for a
    // channel outside 0..2.
    bool points(int channel, RecordPoints& out) const;

    // The stored table of a channel. False for a channel outside 0..2.
    bool table(int channel, ChannelTable& out) const;

    QString comment() const;
};
