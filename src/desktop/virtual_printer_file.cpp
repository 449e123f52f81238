/*
 * Turns a printers file into VirtualPrinter records. load reads the whole file as UTF-8 and passes
 * the text with the file's absolute folder to parse. parse clears the previous results and hands
 * each remaining line to parseLine, which returns an empty string when it accepts a line and a
 * reason when it refuses one. Accepted printers are appended in file order. Refused lines are
 * listed with their number. parseLine compares each name only with printers already accepted, so
 * when a name is listed twice the earlier line is kept.
 */
#include "desktop/virtual_printer_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int kFieldCount = 7;
constexpr int kMaxNameLength = 259; // what the printer name of a driver binding holds
constexpr int kMinDpi = 72;
constexpr int kMaxDpi = 2880;
constexpr double kMinSide = 25.0;   // millimetres
constexpr double kMaxSide = 3000.0; // millimetres: a long sheet from a roll

bool hasControlCharacters(const QString& text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// A length in millimetres ("210", "215.9") as tenths of a millimetre. The
// range test is written so that "nan", which compares false with everything,
// fails it too.
bool parseMillimetres(const QString& text, double min, double max, int& tenths)
{
    bool ok = false;
    // Trimming is needed because only whole fields are trimmed; "210 x 297" splits into "210 " and
    // " 297".
    const double mm = text.trimmed().toDouble(&ok);
    if (!ok || !(mm >= min && mm <= max))
        return false;
    // Example: "215.9" gives 2159 tenths and "210" gives 2100.
    tenths = qRound(mm * 10);
    return true;
}

} // namespace

bool VirtualPrinterFile::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    parse(QString::fromUtf8(file.readAll()), QFileInfo(path).absolutePath());
    return true;
}

void VirtualPrinterFile::parse(const QString& text, const QString& folder)
{
    m_printers.clear();
    m_problems.clear();
    // Each split line is trimmed below, which also drops a trailing '\r' when parse is given text
    // with Windows line ends.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        VirtualPrinter printer;
        const QString problem = parseLine(line, folder, printer);
        if (problem.isEmpty())
            m_printers.push_back(printer);
        else
            m_problems << QStringLiteral("line %1: %2").arg(i + 1).arg(problem);
    }
}

QString VirtualPrinterFile::parseLine(const QString& line, const QString& folder,
                                      VirtualPrinter& printer) const
{
    QStringList fields = line.split(QLatin1Char('|'));
    if (fields.size() != kFieldCount)
        return QStringLiteral("expected %1 fields separated by \"|\", found %2")
            .arg(kFieldCount)
            .arg(fields.size());
    for (QString& field : fields)
        field = field.trimmed();

    PrinterInfo& info = printer.info;
    info.name = fields[0];
    info.driverName = fields[1];
    info.port = fields[3];
    // The driver file field must not be empty either, although it is stored only after the
    // duplicate check.
    if (info.name.isEmpty() || info.driverName.isEmpty() || fields[2].isEmpty() ||
        info.port.isEmpty())
        return QStringLiteral("name, driver name, driver file and port must not be empty");
    // The whole line is searched for control characters, not just the name. A tab anywhere, even
    // between fields, refuses the line.
    if (info.name.size() > kMaxNameLength || hasControlCharacters(line))
        return QStringLiteral("printer name too long or control characters in the line");
    // A refused line never reaches m_printers, so its name does not block a later line with the
    // same name.
    for (const VirtualPrinter& other : m_printers) {
        if (other.info.name.compare(info.name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("printer \"%1\" is listed twice").arg(info.name);
    }
    // An absolute driver file is kept as given, and cleanPath folds "..". For example, folder
    // "/opt/vp" with "drv/../x.so" gives "/opt/vp/x.so".
    info.driverPath = QDir::cleanPath(QDir(folder).absoluteFilePath(fields[2]));

    bool ok = false;
    // toInt refuses "300.5" and "300dpi", so only a whole number passes.
    printer.dpi = fields[4].toInt(&ok);
    if (!ok || printer.dpi < kMinDpi || printer.dpi > kMaxDpi)
        return QStringLiteral("resolution must be a whole number of dpi from %1 to %2")
            .arg(kMinDpi)
            .arg(kMaxDpi);

    // The separator may be x, X or ×. "210x297x1" gives three parts and is refused.
    const QStringList paper = fields[5].split(QRegularExpression(QStringLiteral("[xX×]")));
    if (paper.size() != 2 || !parseMillimetres(paper[0], kMinSide, kMaxSide, printer.paperWidth) ||
        !parseMillimetres(paper[1], kMinSide, kMaxSide, printer.paperHeight))
        return QStringLiteral("paper must be width x height in millimetres, each from %1 to %2")
            .arg(kMinSide)
            .arg(kMaxSide);

    const QStringList margins = fields[6].split(QLatin1Char(','));
    DeviceMetrics::Margins& m = printer.margins;
    if (margins.size() != 4 || !parseMillimetres(margins[0], 0, kMaxSide, m.left) ||
        !parseMillimetres(margins[1], 0, kMaxSide, m.top) ||
        !parseMillimetres(margins[2], 0, kMaxSide, m.right) ||
        !parseMillimetres(margins[3], 0, kMaxSide, m.bottom))
        return QStringLiteral("margins must be four lengths in millimetres: left,top,right,bottom");
    // Summed in 64 bits: a margin may be as long as the longest paper side.
    if (qint64(m.left) + m.right >= printer.paperWidth ||
        qint64(m.top) + m.bottom >= printer.paperHeight)
        return QStringLiteral("margins leave no printable area on the paper");
    // An empty string tells parse that the line was accepted.
    return {};
}
