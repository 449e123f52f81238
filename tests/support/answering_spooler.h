#pragma once

// The virtual spooler with the printer's properties dialog answered by the
// test instead of a user: it counts the dialogs, notes what they were shown,
// and answers OK (optionally changing the settings) or Cancel. It can also
// play a driver that cannot give its job settings.

#include "desktop/virtual_spooler.h"
#include "platform/job_settings.h"

#include <functional>

class AnsweringSpooler : public VirtualSpooler
{
public:
    using VirtualSpooler::VirtualSpooler;

    bool readJobSettings(const QString& printer, JobSettings& settings) const override
    {
        return !failRead && VirtualSpooler::readJobSettings(printer, settings);
    }

    bool editJobSettings(QWidget*, const QString& printer, JobSettings& settings) override
    {
        ++dialogs;
        shownPrinter = printer;
        shown = settings;
        if (answer && change)
            change(settings);
        return answer;
    }

    bool failRead = false;
    bool answer = true;
    std::function<void(JobSettings&)> change; // the user's choices on OK
    int dialogs = 0;
    QString shownPrinter;
    JobSettings shown{0};
};
