#pragma once

// What the filter needs from its queue's PPD: the printer model the queue is
// bound to (see PpdBinding), the "*NickName" the printing system names the printer by, the
// queue's default of the per-job switch "QuillmereGrayBalance", and the gray
// balance a workstation published to the queue (see PublishedCorrection).
// Only those lines are read; the rest of the PPD is the printing system's
// business.

#include "correction/published_correction.h"

#include <QString>

class QueuePpd
{
public:
    // The option of the per-job switch, choices On and Off.
    static constexpr const char* kSwitchKeyword = "QuillmereGrayBalance";

    // Reads the PPD at `path`; an unreadable file reads as one naming nothing.
    static QueuePpd read(const QString& path);
    // The same from the PPD's bytes.
    static QueuePpd parse(const QByteArray& bytes);

    // The full model name, maker word first ("NALVO Lumen 7000",
    // "Estudio P900"): the binding when there is one, otherwise a NickName
    // that begins with "NALVO " and goes on; empty when neither says it. A
    // NickName of another maker, or of a driverless queue, names no model
    // of ours, whatever its words are.
    QString printerModel() const;

    const QString& binding() const { return m_binding; }
    const QString& nickName() const { return m_nickName; }
    // False only when the queue's default switches the correction off.
    bool correctsByDefault() const { return m_correctsByDefault; }
    const PublishedCorrection& published() const { return m_published; }

private:
    QString m_binding;
    QString m_nickName;
    bool m_correctsByDefault = true;
    PublishedCorrection m_published;
};
