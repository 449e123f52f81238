#include "pages/common/numbered_name.h"

#include <QDir>
#include <array>

namespace {

constexpr int MaxCopies = 5;

// The number written in the two characters at `at`, or -1 when they are not
// two digits.
int twoDigitsAt(const QString& text, qsizetype at)
{
    if (at < 0 || at + 2 > text.size())
        return -1;
    const char16_t high = text.at(at).unicode();
    const char16_t low = text.at(at + 1).unicode();
    if (high < u'0' || high > u'9' || low < u'0' || low > u'9')
        return -1;
    return (high - u'0') * 10 + (low - u'0');
}

// The name without its copy number: "tono02.gap" -> "tono.gap".
QString baseName(const QString& name, qsizetype point)
{
    if (twoDigitsAt(name, point - 2) >= 1)
        return name.left(point - 2) + name.mid(point);
    return name;
}

// The copy number of `candidate` when it is `base` with two characters
// inserted before its first point, else -1.
int copyNumber(const QString& candidate, const QString& base, qsizetype point)
{
    if (candidate.size() != base.size() + 2)
        return -1;
    if (candidate.left(point).compare(base.left(point), Qt::CaseInsensitive) != 0 ||
        candidate.mid(point + 2).compare(base.mid(point), Qt::CaseInsensitive) != 0)
        return -1;
    return twoDigitsAt(candidate, point);
}

} // namespace

QString numberedName(const QString& folder, const QString& fileName)
{
    const qsizetype namePoint = fileName.indexOf(QLatin1Char('.'));
    if (namePoint < 0)
        return {};
    const QString base = baseName(fileName, namePoint);
    const qsizetype point = base.indexOf(QLatin1Char('.'));

    std::array<bool, MaxCopies + 1> taken{};
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        const int number = copyNumber(entry, base, point);
        if (number >= 1 && number <= MaxCopies)
            taken[number] = true;
    }
    for (int number = 1; number <= MaxCopies; ++number) {
        if (!taken[number])
            return base.left(point) + QString::asprintf("%02d", number) + base.mid(point);
    }
    return {};
}
