#pragma once

// The correction a gray balance file makes, read for a page that puts
// something on top of it (the gray tone page takes its tone off it): the
// tables of the file's current curves, as the curve model makes them from
// the stored points, with the comment, date and values the page shows of the
// file. A file that is missing or cannot be read counts as no correction at
// all. Only reads; what is shown and merged is the pages'.

#include "files/gray_balance_file.h"
#include "files/record_point.h"

#include <QString>

struct BalanceCorrection
{
    bool read = false;
    CurveTables tables{}; // the identity when the file was not read
    QString comment;
    QString dateText;
    GrayBalanceValues values = GrayBalanceValues::general();

    // Reads the file at `path`; an empty path reads nothing.
    static BalanceCorrection fromFile(const QString& path);
};
