#pragma once

// Walks the lines of a PPD's text and reads its main keyword lines, such as
//   *NickName: "NALVO Lumen 7000"   or   *DefaultQuillmereGrayBalance: Off
// without copying the text: a printer driver's PPD may run to hundreds of
// kilobytes, and the CUPS filter reads its queue's PPD at every job. Only the
// value of a line asked for is made into a string.

#include <QByteArrayView>
#include <QString>
#include <optional>

class PpdLines
{
public:
    // Calls `visit` with every line of `ppd`, without its line feed.
    template <typename Visit> static void forEach(QByteArrayView ppd, Visit&& visit)
    {
        for (qsizetype start = 0; start < ppd.size();) {
            qsizetype end = ppd.indexOf('\n', start);
            if (end < 0)
                end = ppd.size();
            visit(ppd.sliced(start, end - start));
            start = end + 1;
        }
    }

    // The value of a line of the main keyword `keyword` (given without its
    // asterisk), without its quotes and surrounding blanks; nothing when the
    // line is not of that keyword. PPD text is Latin-1 unless the file says
    // otherwise; the values read here are plain.
    static std::optional<QString> value(QByteArrayView line, QByteArrayView keyword);
};
