#pragma once

// What the file name, comment and time fields of a gray balance page hold,
// as a value: two pages that show the same file pass it between them.

#include <QString>

struct FileTexts
{
    QString fileName; // the name field, without the extension
    QString comment;
    QString time; // the file's creation time as shown; empty for a new file
};
