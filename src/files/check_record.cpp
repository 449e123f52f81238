/*
 * Converts a check record to and from the JSON content of an adjustment record of kind "check".
 * write stores each comparison as its gray percent, level, both colours and step count, beside the
 * comparison moment, the paper and the kept choice. read parses these back and gives nullopt
 * unless the date is valid and every point passes its range checks.
 */
#include "files/check_record.h"

#include "files/adjustment_record.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QDebug>

namespace {

QJsonArray colour(const CheckChart::Colour& rgb)
{
    // Each colour becomes a three-number JSON array in channel order.
    return {rgb[0], rgb[1], rgb[2]};
}

// A colour kept as three levels; nullopt when it is anything else.
std::optional<CheckChart::Colour> colourOf(const QJsonValue& value)
{
    const QJsonArray list = value.toArray();
    if (list.size() != 3)
        return std::nullopt;
    CheckChart::Colour rgb{};
    for (int c = 0; c < 3; ++c) {
        // toInt(-1) turns a missing or non-integer entry into -1, so it fails the range check just
        // as an out-of-range level does.
        const int level = list[c].toInt(-1);
        if (level < 0 || level > 255)
            return std::nullopt;
        rgb[std::size_t(c)] = std::uint8_t(level);
    }
    return rgb;
}

// One point as written; nullopt when a field is missing or out of range.
std::optional<CheckChart::Comparison> pointOf(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const int percent = object.value("percent").toInt(-1);
    const int steps = object.value("steps").toInt(-1);
    const std::optional<CheckChart::Colour> first = colourOf(object.value("first"));
    const std::optional<CheckChart::Colour> second = colourOf(object.value("second"));
    // Only multiples of 5 from 5 to 95 pass, and percent / 5 gives the gray point, so 90 becomes
    // point 18; the level has no check and reads 0 when missing.
    if (percent < 5 || percent > 95 || percent % 5 != 0 || steps < 0 || !first || !second)
        return std::nullopt;
    CheckChart::Comparison point;
    point.grayPoint = percent / 5;
    point.level = object.value("level").toInt();
    point.firstColour = *first;
    point.secondColour = *second;
    point.steps = steps;
    return point;
}

} // namespace

const QString& CheckRecord::kind()
{
    // A function-local static gives one shared string, built on first use.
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
    // The date is written in ISO form with the moment's own UTC offset, so read gets back the same
    // instant.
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

std::optional<CheckRecord> CheckRecord::read(const QString& balancePath)
{
    const AdjustmentRecord stored(balancePath, kind(), Version);
    const std::optional<QJsonObject> content = stored.read();
    if (!content)
        return std::nullopt;
    CheckRecord record;
    record.comparedAt = QDateTime::fromString(content->value("date").toString(), Qt::ISODate);
    record.paperName = content->value("paper").toString();
    record.paperKey = content->value("paperKey").toInt();
    // Any kept value other than "second" reads as the first picks.
    record.keptSecond = content->value("kept").toString() == QStringLiteral("second");
    const QJsonArray points = content->value("points").toArray();
    for (const QJsonValue& value : points) {
        const std::optional<CheckChart::Comparison> point = pointOf(value);
        // The first unusable point stops the loop, so the count check below then refuses the whole
        // record.
        if (!point)
            break;
        record.points.push_back(*point);
    }
    // A record whose date or points were damaged says nothing to be trusted.
    if (!record.comparedAt.isValid() || record.points.size() != std::size_t(points.size())) {
        qWarning().noquote() << "Ignoring the record" << stored.path()
                             << "(its date or points cannot be read)";
        return std::nullopt;
    }
    return record;
}
