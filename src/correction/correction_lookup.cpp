#include "correction/correction_lookup.h"

#include "files/file_search.h"
#include "files/gray_balance_file.h"
#include "files/registry_settings.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString codeOf(CorrectionProblem problem)
{
    switch (problem) {
    case CorrectionProblem::FileMissing:
        return QStringLiteral("E0001");
    case CorrectionProblem::WrongSize:
        return QStringLiteral("E0101");
    case CorrectionProblem::WrongVersion:
        return QStringLiteral("E1002");
    default:
        return {};
    }
}

} // namespace

CorrectionInForce CorrectionLookup::forModel(const QString& modelFolder) const
{
    const std::optional<QString> path =
        RegistrySettings(m_store).ReadFileChoice(modelFolder, AdjustmentKind::Ton);
    if (!path)
        return {};
    return forFile(*path);
}

CorrectionInForce CorrectionLookup::forFile(const QString& path) const
{
    // The same file the program's lists show for this name.
    const QString actual = FileSearch::resolve(path);
    QFile file(actual);
    if (path.isEmpty() || !QFileInfo(actual).isFile() || !file.open(QIODevice::ReadOnly))
        return problem(CorrectionProblem::FileMissing, path);
    // Exactly the record: a shorter file lacks the tables, and a longer one
    // is not a file the program wrote, so its bytes at the tables' place
    // cannot be trusted to be tables.
    if (file.size() != qint64(GrayBalanceFile::kSize))
        return problem(CorrectionProblem::WrongSize, path);
    file.close();
    GrayBalanceFile record;
    if (!record.Read(actual))
        return problem(CorrectionProblem::WrongSize, path);
    if (!record.declaresFinalTables())
        return problem(CorrectionProblem::WrongVersion, path);

    CorrectionInForce found;
    found.tables = CorrectionTables(record.finalTables());
    found.problem = CorrectionProblem::None;
    found.path = path;
    return found;
}

CorrectionInForce CorrectionLookup::problem(CorrectionProblem problem, const QString& path) const
{
    CorrectionInForce result;
    result.problem = problem;
    result.path = path;
    result.errorCode = codeOf(problem);
    result.errorText = RegistrySettings(m_store).ReadErrorText(result.errorCode).value_or(QString());
    return result;
}
