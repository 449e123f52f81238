#pragma once

// The measures of a printer's page in device pixels, as a printing device
// reports them: resolution, the whole sheet, the printable area and where
// that area starts on the sheet. It is worked out from the job settings and
// the printer's unprintable margins; the layout rules built on it (scale,
// A4/Letter page, middle of the page) belong to the chart printer.

class JobSettings;

struct DeviceMetrics
{
    // Unprintable margins of a printer, tenths of a millimetre, as the sheet
    // stands in portrait.
    struct Margins
    {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    int dpi = 0;
    int physicalWidth = 0;
    int physicalHeight = 0;
    int printableWidth = 0;
    int printableHeight = 0;
    int offsetX = 0; // left edge of the printable area on the sheet
    int offsetY = 0; // top edge of the printable area on the sheet

    // The page the settings ask for on a printer with these margins. A sheet
    // in landscape is the portrait sheet turned a quarter: its portrait top
    // edge becomes the left edge. Gives an invalid (all zero) page when the
    // settings lack a resolution or paper size, or leave no printable area.
    static DeviceMetrics fromSettings(const JobSettings& settings, const Margins& margins);

    bool isValid() const { return dpi > 0 && printableWidth > 0 && printableHeight > 0; }
};
