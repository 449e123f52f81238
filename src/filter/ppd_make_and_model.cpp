#include "filter/ppd_make_and_model.h"

#include <QFile>

namespace {

// The quoted text of a main keyword line such as: *NickName: "NALVO Lumen 7000"
QString quotedValue(const QByteArray& line, const QByteArray& keyword)
{
    if (!line.startsWith(keyword))
        return {};
    const QByteArray value = line.mid(keyword.size()).trimmed();
    if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"'))
        return {};
    // PPD text is Latin-1 unless the file says otherwise; model names are plain.
    return QString::fromLatin1(value.mid(1, value.size() - 2)).trimmed();
}

} // namespace

QString ppdMakeAndModel(const QString& ppdPath)
{
    QFile file(ppdPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString modelName;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(4096);
        const QString nickName = quotedValue(line, "*NickName:");
        if (!nickName.isEmpty())
            return nickName;
        if (modelName.isEmpty())
            modelName = quotedValue(line, "*ModelName:");
    }
    return modelName;
}
