#pragma once

// Conversion between the program's UTF-8/QString text and the Windows-1252
// bytes that names, comments and paths take inside the record files. One
// byte per character keeps the record's field sizes and the 27/128 character
// limits exact; which characters a caller may store is its own decision.

#include <QByteArray>
#include <QString>
#include <QStringView>

// Encodes `text`; a character outside the code page becomes '?'. `complete`,
// when given, tells whether every character was representable.
QByteArray toCp1252(QStringView text, bool* complete = nullptr);

// True when every character of `text` has a Windows-1252 byte.
bool fitsCp1252(QStringView text);

// Decodes bytes; every byte has a character (the five unassigned ones decode
// to the C1 control of the same value, as the platform that made the files did).
QString fromCp1252(const QByteArray& bytes);
