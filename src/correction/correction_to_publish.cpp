/*
 * Turns the correction in force for a model into what gets published: switched off when no file is
 * in force, the file's final tables, name and header date when one applies, and nothing otherwise.
 */
#include "correction/correction_to_publish.h"

#include "correction/correction_lookup.h"
#include "files/gray_balance_file.h"

#include <QFileInfo>

std::optional<PublishedCorrection> correctionToPublish(RegistryStore& store,
                                                       const QString& modelFolder,
                                                       const PublishedCorrection::Origin& origin)
{
    const CorrectionInForce found = CorrectionLookup(store).forModel(modelFolder);
    if (found.problem == CorrectionProblem::NotInForce)
        return PublishedCorrection::switchedOff(origin);
    GrayBalanceFile file;
    // The file is read again only for its header date, so a file that fails this second read also
    // yields nothing.
    if (found.problem != CorrectionProblem::None || !file.Read(found.path))
        return std::nullopt;
    return PublishedCorrection::inForce(found.tables->tables(), QFileInfo(found.path).fileName(),
                                        file.headerDateText(), origin);
}
