#include "platform/ppd_binding.h"

#include <QByteArray>
#include <QList>

PpdBinding::PpdBinding(const QByteArray& ppd)
{
    const QByteArray start = QByteArray("*") + kKeyword + ':';
    for (const QByteArray& line : ppd.split('\n')) {
        if (!line.startsWith(start))
            continue;
        QByteArray value = line.mid(start.size()).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        // PPD text is Latin-1 unless the file says otherwise; model names are plain.
        m_model = QString::fromLatin1(value).trimmed();
    }
}
