#pragma once

// A picture carried from its file to the corrected one a band of rows at a
// time, so that the memory it takes does not grow with the picture: a band
// read, corrected and written, then the next. On two cores the reading and
// correcting of a band go on while the band before is being written (the
// two halves of a JPEG's or a compressed file's work take about as long as
// each other), where the picture is large enough for that to pay.

#include "apply/picture_correction.h"
#include "apply/picture_file.h"

#include <cstdio>
#include <string>

class PictureStream
{
public:
    // About this much of the picture is in a band, at least one row.
    static constexpr std::size_t kBandBytes = std::size_t(1) << 20;

    // Why a picture could not be carried over, and on which side: a fault
    // of the picture read, or of the file written.
    struct Fault
    {
        std::string reason; // empty: done
        bool reading = false;
    };

    // Corrects `picture`, opened, onto `out`, a stream at the start of an
    // empty file. `bothCores` lets the work go on two threads.
    static Fault run(PictureFile& picture, const PictureCorrection& correction, std::FILE* out,
                     bool bothCores);

private:
    static Fault oneThread(PictureFile& picture, const PictureCorrection& correction,
                           std::FILE* out);
    static Fault twoThreads(PictureFile& picture, const PictureCorrection& correction,
                            std::FILE* out);
};
