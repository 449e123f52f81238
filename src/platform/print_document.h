#pragma once

// One print job of exactly one page, as the spooler hands it to the program:
// start it, measure the page, draw the page, and it is delivered. What is
// drawn is the caller's; where the job ends up is the spooler's.

#include "platform/device_metrics.h"

#include <QString>
#include <functional>

class QPainter;

class PrintDocument
{
public:
    // Draws the page. The painter's origin is the top-left corner of the
    // printable area, its unit one device pixel, and drawing is clipped to
    // the printable area. A spooler may call it more than once (once per
    // form of the page it keeps), so it must draw the same page every time.
    using PageDrawer = std::function<void(QPainter&)>;

    // Whether the printing side applies the gray balance in force to the
    // job. Off holds whatever the store says when the job is printed, which
    // may be later than it is sent.
    enum class GrayBalance
    {
        InForce,
        Off,
    };

    virtual ~PrintDocument() = default;

    // Starts the job under `name`; false when the spooler refuses it.
    [[nodiscard]] virtual bool begin(const QString& name,
                                     GrayBalance grayBalance = GrayBalance::InForce) = 0;

    // The page the job prints on.
    virtual DeviceMetrics metrics() const = 0;

    // Draws the one page and ends the job; false when the job could not be
    // delivered (nothing half-written is left behind).
    [[nodiscard]] virtual bool printPage(const PageDrawer& draw) = 0;

    // The job's number in its spooler once begun; 0 before.
    virtual int jobId() const = 0;
};
