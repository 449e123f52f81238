/*
 * Keeps the value of the last QuillmereModel line found while walking the PPD's lines.
 */
#include "platform/ppd_binding.h"

#include "platform/ppd_lines.h"

PpdBinding::PpdBinding(const QByteArray& ppd)
{
    PpdLines::forEach(ppd, [this](QByteArrayView line) {
        if (std::optional<QString> model = PpdLines::value(line, kKeyword))
            m_model = *model;
    });
}
