#pragma once

// What the spooler tells about one installed printer: the names the program
// shows and matches against its supported list, and where the driver lives
// (the driver-extension library is looked for beside the driver file). How
// the printer is reached and what it can print is the spooler's business.

#include <QString>

struct PrinterInfo
{
    QString name;       // the printer (queue) name the user picks
    QString driverName; // the driver's model name, e.g. "NALVO Lumen 7000"
    QString driverPath; // the driver's own file; its folder holds the extension library
    QString port;       // where the spooler sends the jobs
    // An administrator bound the queue to the model named by driverName
    // (a printer of another maker, say), so the program offers it whether or
    // not the model is on the supported list.
    bool enrolled = false;
    // The CUPS server of another machine that filters the queue's prints
    // ("host" or "host:port"), where its gray balance must be put in force;
    // empty for this machine's.
    QString server = QString();
};
