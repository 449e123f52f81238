#pragma once

// The printer model a CUPS queue is bound to: the queue script writes it into
// the queue's PPD when it sets the queue up for the gray balance correction
// (*QuillmereModel: "NALVO Lumen 7000"), so the binding travels with the
// queue. The CUPS spooler reads it to offer the queue under that model, the
// correction filter to find the model's gray balance. It only reads.

#include <QString>

class QByteArray;

class PpdBinding
{
public:
    // The main keyword of the binding's line.
    static constexpr const char* kKeyword = "QuillmereModel";

    // The binding in a PPD's text; empty when the queue is bound to none.
    explicit PpdBinding(const QByteArray& ppd);

    // The full model name, maker word first ("Estudio P900").
    const QString& model() const { return m_model; }
    bool isBound() const { return !m_model.isEmpty(); }

private:
    QString m_model;
};
