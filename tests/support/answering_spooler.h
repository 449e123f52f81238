#pragma once

// The virtual spooler with the printer's properties dialog answered by the
// test instead of a user: it counts the dialogs, notes what they were shown,
// and answers OK (optionally changing the settings) or Cancel. It can also
// play a driver that cannot give its job settings, or one that changed the
// size of its settings record since they were read.

#include "desktop/virtual_spooler.h"
#include "platform/job_settings.h"

#include <functional>

class AnsweringSpooler : public VirtualSpooler
{
public:
    using VirtualSpooler::VirtualSpooler;

    int jobSettingsSize(const QString& printer) const override
    {
        return settingsSize != 0 ? settingsSize : VirtualSpooler::jobSettingsSize(printer);
    }

    bool readJobSettings(const QString& printer, JobSettings& settings) const override
    {
        return !failRead && VirtualSpooler::readJobSettings(printer, settings);
    }

    bool editJobSettings(QWidget* owner, const QString& printer, JobSettings& settings) override
    {
        ++dialogs;
        shownOwner = owner;
        shownPrinter = printer;
        shown = settings;
        if (answer && change)
            change(settings);
        return answer;
    }

    bool failRead = false;
    int settingsSize = 0; // the driver's record size in place of the virtual one's, when set
    bool answer = true;
    std::function<void(JobSettings&)> change; // the user's choices on OK
    int dialogs = 0;
    QWidget* shownOwner = nullptr; // the window the dialog opened over
    QString shownPrinter;
    JobSettings shown{0};
};
