#pragma once

// The options of one job as the printing system hands them to a filter: one
// argument of "name=value" pairs separated by blanks, a value perhaps quoted
// ('…', "…" or {…}) or with backslash escapes, and a bare "name" standing for
// "name=true" ("noname" for "name=false"). Names are compared without regard
// to case, as the printing system compares them. What an option means is the
// caller's.

#include <QMap>
#include <QString>

class JobOptions
{
public:
    explicit JobOptions(const QString& argument);

    // The value of the option, or empty when the job does not give it.
    QString value(const QString& name) const { return m_values.value(name.toLower()); }

private:
    QMap<QString, QString> m_values; // keyed by the lower-case name
};
