#include "files/check_record.h"

#include "files/adjustment_record.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

QJsonArray colour(const CheckChart::Colour& rgb)
{
    return {rgb[0], rgb[1], rgb[2]};
}

} // namespace

const QString& CheckRecord::kind()
{
    static const QString name = QStringLiteral("check");
    return name;
}

bool CheckRecord::write(const QString& balancePath) const
{
    QJsonArray list;
    for (const CheckChart::Comparison& point : points) {
        list.append(QJsonObject{
            {"percent", 5 * point.grayPoint},
            {"level", point.level},
            {"first", colour(point.firstColour)},
            {"second", colour(point.secondColour)},
            {"steps", point.steps},
        });
    }
    const QJsonObject content{
        {"date", comparedAt.toOffsetFromUtc(comparedAt.offsetFromUtc()).toString(Qt::ISODate)},
        {"paper", paperName},
        {"paperKey", paperKey},
        {"kept", keptSecond ? "second" : "first"},
        {"points", list},
    };
    return AdjustmentRecord(balancePath, kind(), Version).write(content);
}

bool CheckRecord::remove(const QString& balancePath)
{
    return AdjustmentRecord(balancePath, kind(), Version).remove();
}
