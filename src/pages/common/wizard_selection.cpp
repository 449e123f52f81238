#include "pages/common/wizard_selection.h"

#include "files/adjustment_kind.h"
#include "platform/table_text.h"
#include "printer/printer_pairs.h"
#include "strings/string_ids.h"

QString WizardSelection::shortModelName() const
{
    return ModelPart(modelName);
}

QString WizardSelection::printerText() const
{
    return otherPrinter == 1 ? tableText(Str::OtherPrinterTable) : shortModelName();
}

QString WizardSelection::fileText() const
{
    if (fileName.isEmpty())
        return tableText(Str::NoSettings);
    return fileName.chopped(std::min<qsizetype>(kExtensionLength, fileName.size()));
}
