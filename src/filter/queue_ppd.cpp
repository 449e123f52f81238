/*
 * Reads a queue's PPD once into its binding, published correction, NickName and per-job switch
 * default, and derives the printer model from these.
 */
#include "filter/queue_ppd.h"

#include "platform/ppd_binding.h"
#include "platform/ppd_lines.h"
#include "printer/supported_driver_list.h"

#include <QFile>

QueuePpd QueuePpd::read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? parse(file.readAll()) : QueuePpd();
}

QueuePpd QueuePpd::parse(const QByteArray& bytes)
{
    QueuePpd ppd;
    ppd.m_binding = PpdBinding(bytes).model();
    ppd.m_published = PublishedCorrection::read(bytes);
    const QByteArray switchDefault = QByteArray("Default") + kSwitchKeyword;
    PpdLines::forEach(bytes, [&](QByteArrayView line) {
        // A later non-empty NickName or switch default replaces an earlier one; an empty default
        // leaves the correction on, and any choice but "Off" keeps it on.
        if (const auto nickName = PpdLines::value(line, "NickName");
            nickName && !nickName->isEmpty())
            ppd.m_nickName = *nickName;
        else if (const auto choice = PpdLines::value(line, switchDefault);
                 choice && !choice->isEmpty())
            ppd.m_correctsByDefault = *choice != QLatin1String("Off");
    });
    return ppd;
}

QString QueuePpd::printerModel() const
{
    if (!m_binding.isEmpty())
        return m_binding;
    const QString maker = QString::fromLatin1(SupportedDriverList::MakerWord.data(),
                                              qsizetype(SupportedDriverList::MakerWord.size())) +
                          QLatin1Char(' ');
    // The NickName must go on past the maker word and its blank: with the maker word NALVO, "NALVO
    // Lumen 7000" passes, but "NALVO " alone does not.
    if (m_nickName.startsWith(maker) && m_nickName.size() > maker.size())
        return m_nickName;
    return {};
}
