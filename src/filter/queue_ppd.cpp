#include "filter/queue_ppd.h"

#include "platform/ppd_binding.h"
#include "printer/supported_driver_list.h"

#include <QFile>

namespace {

// The value of a main keyword line such as
//   *NickName: "NALVO Lumen 7000"   or   *DefaultQuillmereGrayBalance: Off
// without its quotes; empty when the line is not of that keyword.
QString valueOf(const QByteArray& line, const QByteArray& keyword)
{
    const QByteArray start = '*' + keyword + ':';
    if (!line.startsWith(start))
        return {};
    QByteArray value = line.mid(start.size()).trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    // PPD text is Latin-1 unless the file says otherwise; model names are plain.
    return QString::fromLatin1(value).trimmed();
}

} // namespace

QueuePpd QueuePpd::read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? parse(file.readAll()) : QueuePpd();
}

QueuePpd QueuePpd::parse(const QByteArray& bytes)
{
    QueuePpd ppd;
    ppd.m_binding = PpdBinding(bytes).model();
    for (const QByteArray& line : bytes.split('\n')) {
        if (const QString nickName = valueOf(line, "NickName"); !nickName.isEmpty())
            ppd.m_nickName = nickName;
        else if (const QString choice = valueOf(line, QByteArray("Default") + kSwitchKeyword);
                 !choice.isEmpty())
            ppd.m_correctsByDefault = choice != QLatin1String("Off");
    }
    return ppd;
}

QString QueuePpd::printerModel() const
{
    if (!m_binding.isEmpty())
        return m_binding;
    const QString maker = QString::fromLatin1(SupportedDriverList::MakerWord.data(),
                                              qsizetype(SupportedDriverList::MakerWord.size())) +
                          QLatin1Char(' ');
    if (m_nickName.startsWith(maker) && m_nickName.size() > maker.size())
        return m_nickName;
    return {};
}
