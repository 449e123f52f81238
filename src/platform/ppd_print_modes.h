#pragma once

// The print modes a CUPS driver's PPD offers: the choices of its Resolution
// option and, where the driver has one, of the quality option it prints by
// while its Resolution stays automatic (Gutenprint's StpQuality). A driver
// knows its choices by their names alone, and those need not be resolutions:
// Gutenprint names its choices "720dpi", "721x720dpi", "1440x720dpi" to keep
// them apart, whatever resolution each prints at. So a job must carry the
// choice's name as the option's value, and the user picks it by its label;
// the resolution a choice prints at is read from its code's HWResolution.
//
// A PPD that CUPS wrote itself from a driverless printer's attributes names
// its choices after the printer's own resolutions, which the job's
// printer-resolution reaches exactly: it offers no print modes here.
// It only reads; sending the choices is the CUPS print document's.

#include <QString>
#include <vector>

class QByteArray;

class PpdPrintModes
{
public:
    struct Choice
    {
        QString name;  // what the job sends as the option's value
        QString label; // what the user reads; the name when the PPD gives none
        int dpi = 0;   // horizontal resolution of its code, or of its name; 0 when neither says
    };

    struct Option
    {
        QString keyword; // "Resolution", "StpQuality"
        QString label;   // the option's text in the PPD, or its keyword
        std::vector<Choice> choices;
        QString defaultChoice; // the queue's default, empty when it names none of the choices

        bool isEmpty() const { return choices.empty(); }
        // The choice of that name, or nullptr.
        const Choice* find(const QString& name) const;
    };

    // The options of a PPD's text; none for a PPD that CUPS made for a
    // driverless printer, or that has neither option.
    explicit PpdPrintModes(const QByteArray& ppd);

    const Option& resolution() const { return m_resolution; }
    const Option& quality() const { return m_quality; }
    bool isEmpty() const { return m_resolution.isEmpty() && m_quality.isEmpty(); }

private:
    Option m_resolution;
    Option m_quality;
};
