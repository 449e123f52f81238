#pragma once

// A page of the 256 gray levels side by side, four dots each, sent as one of
// the program's own print jobs: the tests of the printing side read it back
// from the raster a printer received to see which tables, if any, the levels
// went through.

#include "platform/job_settings.h"
#include "platform/print_document.h"
#include "platform/spooler.h"

#include <QColor>
#include <QPainter>
#include <memory>

// Whether the job was sent.
inline bool printGrayLevels(Spooler& spooler, const QString& printer, const JobSettings& settings,
                            PrintDocument::GrayBalance grayBalance)
{
    const std::unique_ptr<PrintDocument> document = spooler.createDocument(printer, settings);
    return document && document->begin(QStringLiteral("Carta"), grayBalance) &&
           document->printPage([](QPainter& painter) {
               for (int level = 0; level < 256; ++level)
                   painter.fillRect(level * 4, 0, 4, 200, QColor(level, level, level));
           });
}
