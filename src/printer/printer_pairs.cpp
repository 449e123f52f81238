/*
 * Keeps only the installed printers that have a supported driver or an enrollment, finds the
 * driver name paired with a printer, and cuts the maker word off a driver name. Driver names are
 * compared with the list as exact UTF-8 bytes; printer names are compared with each other without
 * regard to case.
 */
#include "printer/printer_pairs.h"

#include "printer/supported_driver_list.h"

#include <QByteArray>
#include <string_view>

namespace {

// The maker word and the blank after it.
constexpr qsizetype kMakerPrefixLength = SupportedDriverList::MakerWord.size() + 1;

bool isSupported(const QString& driverName, const SupportedDriverList& supported)
{
    // The list holds byte strings, so the name is turned into UTF-8 and must match byte for byte,
    // case included.
    const QByteArray bytes = driverName.toUtf8();
    const std::string_view name(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (int k = 0; k < supported.DriverCount(); ++k) {
        if (supported.driverName(k) == name)
            return true;
    }
    return false;
}

} // namespace

QList<PrinterPair> matchSupportedPrinters(const QList<PrinterPair>& installed,
                                          const SupportedDriverList& supported)
{
    QList<PrinterPair> pairs;
    for (const PrinterPair& printer : installed) {
        // An enrolled printer is kept whatever its driver name is.
        if (printer.enrolled || isSupported(printer.driverName, supported))
            pairs.append(printer);
    }
    return pairs;
}

std::optional<QString> driverNameOf(const QList<PrinterPair>& pairs, const QString& printerName)
{
    for (const PrinterPair& pair : pairs) {
        // When two names differ only in case, the first in the list wins.
        if (pair.printerName.compare(printerName, Qt::CaseInsensitive) == 0)
            return pair.driverName;
    }
    return std::nullopt;
}

QString ModelPart(const QString& driverName)
{
    const QString maker = QString::fromLatin1(SupportedDriverList::MakerWord.data(),
                                              qsizetype(SupportedDriverList::MakerWord.size()));
    // The prefix is checked without the blank after it, so a name that is just the maker word
    // gives an empty string.
    if (driverName.startsWith(maker))
        return driverName.mid(kMakerPrefixLength);
    // A printer of another maker that an administrator enrolled: its model
    // name begins with that maker's word instead.
    const qsizetype blank = driverName.indexOf(QLatin1Char(' '));
    // Only the first word goes: "A B C" gives "B C", and a name with no blank gives an empty
    // string.
    return blank < 0 ? QString() : driverName.mid(blank + 1);
}
