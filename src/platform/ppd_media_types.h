#pragma once

// The media types a CUPS driver's PPD offers, read from its MediaType
// choices. A CUPS raster driver learns the paper from the page device's
// cupsMediaType number, which each MediaType choice sets in its code
// ("<</cupsMediaType 3>>setpagedevice"); the driver-extension library's media
// number is that same number. So a job reaches the driver with the right
// paper when it carries the choice whose code sets the job's media number.
// It only reads; sending the choice is the CUPS print document's.

#include <QString>
#include <map>

class QByteArray;

class PpdMediaTypes
{
public:
    // The choices of a PPD's text; none when it has no MediaType option.
    explicit PpdMediaTypes(const QByteArray& ppd);

    // The keyword of the choice whose code sets cupsMediaType to `media`;
    // empty when no choice does.
    QString choiceFor(int media) const;

private:
    std::map<int, QString> m_choices; // cupsMediaType number -> choice keyword
};
