#pragma once

// Reads the virtual spooler's printers file: one printer per line, seven
// fields separated by "|" (blanks around a field are ignored):
//
//   name | driver name | driver file | port | dpi | paper | margins
//
//   dpi      resolution, 72 to 2880
//   paper    width x height in millimetres, e.g. 210x297 (decimals allowed)
//   margins  unprintable left,top,right,bottom in millimetres, e.g. 3,3,3,12
//
// Blank lines and lines starting with "#" are skipped. A relative driver file
// is taken from the printers file's folder. A line that breaks a rule is
// refused with its line number and reason, and the other lines still count.
// The first printer is the default printer.

#include "desktop/virtual_printer.h"

#include <QString>
#include <QStringList>
#include <vector>

class VirtualPrinterFile
{
public:
    // Reads and parses the file; false when it cannot be read.
    [[nodiscard]] bool load(const QString& path);

    // Parses printers file text; relative driver files are taken from
    // `folder`.
    void parse(const QString& text, const QString& folder);

    const std::vector<VirtualPrinter>& printers() const { return m_printers; }

    // One entry per refused line: "line <n>: <reason>".
    const QStringList& problems() const { return m_problems; }

private:
    QString parseLine(const QString& line, const QString& folder, VirtualPrinter& printer) const;

    std::vector<VirtualPrinter> m_printers;
    QStringList m_problems;
};
