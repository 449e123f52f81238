#include "platform/device_metrics.h"

#include "platform/job_settings.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace {

// Bounds that keep every pixel count well inside an int: up to 9600 dpi and
// sheets up to ten metres.
constexpr int kMaxDpi = 9600;
constexpr int kMaxLength = 100000; // tenths of a millimetre

// Whole device pixels covered by a length in tenths of a millimetre: a device
// cannot print a part of a pixel, so the count is cut, not rounded.
int pixels(int tenthsMm, int dpi)
{
    return static_cast<int>(static_cast<std::int64_t>(tenthsMm) * dpi / 254);
}

} // namespace

DeviceMetrics DeviceMetrics::fromSettings(const JobSettings& settings, const Margins& margins)
{
    if (!settings.has(JobSettings::ResolutionField) || !settings.has(JobSettings::PaperSizeField))
        return {};
    const int dpi = settings.resolution();
    int width = settings.paperWidth();
    int height = settings.paperHeight();
    if (dpi <= 0 || dpi > kMaxDpi || width <= 0 || height <= 0 || width > kMaxLength ||
        height > kMaxLength)
        return {};
    Margins m = margins;
    if (settings.has(JobSettings::OrientationField) &&
        settings.orientation() == JobSettings::kLandscape) {
        std::swap(width, height);
        m = {margins.top, margins.right, margins.bottom, margins.left};
    }
    for (const int margin : {m.left, m.top, m.right, m.bottom}) {
        if (margin < 0 || margin > kMaxLength)
            return {};
    }

    DeviceMetrics metrics;
    metrics.dpi = dpi;
    metrics.physicalWidth = pixels(width, dpi);
    metrics.physicalHeight = pixels(height, dpi);
    metrics.offsetX = pixels(m.left, dpi);
    metrics.offsetY = pixels(m.top, dpi);
    metrics.printableWidth = metrics.physicalWidth - metrics.offsetX - pixels(m.right, dpi);
    metrics.printableHeight = metrics.physicalHeight - metrics.offsetY - pixels(m.bottom, dpi);
    if (!metrics.isValid())
        return {};
    return metrics;
}
