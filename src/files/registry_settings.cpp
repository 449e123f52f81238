#include "files/registry_settings.h"

#include "platform/registry_store.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <algorithm>
#include <iterator>

namespace {

const QString kRootKey = QStringLiteral("Software\\NALVO\\Printer\\KVR");
// The same sub-key for every model: the driver looks for exactly this name.
const QString kModelSubKey = QStringLiteral("XXXXXXXXXXXXXXXXXX");
const QString kErrorCodeKey = QStringLiteral("ErrorCode");
const QString kFlag = QStringLiteral("Flag");
const QString kQuitAttentionFlag = QStringLiteral("QuitAttentionFlag");
constexpr int kQuitFlagMissing = 65535;

// "Flag" bits telling the driver which file is in force; other bits are kept as found.
constexpr quint32 kTonInForce = 1;
constexpr quint32 kCalInForce = 2;

// The error codes the printing side reports and the messages their texts begin with.
struct ErrorCodeText
{
    const char* code;
    int message;
};
constexpr ErrorCodeText kErrorCodeTexts[] = {
    {"E0001", Str::ErrorInvalidFile},
    {"E0101", Str::ErrorInvalidRgbTable},
    {"E1001", Str::ErrorInvalidFile},
    {"E1002", Str::ErrorVersionMismatch},
};

// The key of the error texts the printing side shows.
QString errorCodeKeyPath()
{
    return kRootKey + QLatin1Char('\\') + kErrorCodeKey;
}

// The value name of a kind, or nothing for a number that is no kind.
std::optional<QString> fileValueName(AdjustmentKind kind)
{
    switch (kind) {
    case AdjustmentKind::Cal:
        return QStringLiteral("CalFN");
    case AdjustmentKind::Ton:
        return QStringLiteral("TonFN");
    case AdjustmentKind::Gap:
        return QStringLiteral("GapFN");
    case AdjustmentKind::Cmb:
        return QStringLiteral("CmbFN");
    }
    return std::nullopt;
}

// The "Flag" bit of a kind; zero for the kinds that are always in force.
quint32 inForceBit(AdjustmentKind kind)
{
    switch (kind) {
    case AdjustmentKind::Cal:
        return kCalInForce;
    case AdjustmentKind::Ton:
        return kTonInForce;
    default:
        return 0;
    }
}

} // namespace

RegistrySettings::RegistrySettings(RegistryStore& store) : m_store(store) {}

QString RegistrySettings::modelKeyPath(const QString& modelFolder)
{
    return kRootKey + QLatin1Char('\\') + modelFolder + QLatin1Char('\\') + kModelSubKey;
}

QString RegistrySettings::deviceKeyPath()
{
    return QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows");
}

QString RegistrySettings::deviceValueName()
{
    return QStringLiteral("Device");
}

bool RegistrySettings::WriteFileChoice(const QString& modelFolder, AdjustmentKind kind,
                                       bool inForce, const std::optional<QString>& path)
{
    // A number that is no kind is refused before anything is created or written.
    const std::optional<QString> valueName = fileValueName(kind);
    if (!valueName)
        return false;
    const QString key = modelKeyPath(modelFolder);
    if (!m_store.createKey(RegistryRoot::LocalMachine, key))
        return false;

    std::optional<quint32> flag = m_store.readDword(RegistryRoot::LocalMachine, key, kFlag);
    if (!flag) {
        if (!m_store.writeDword(RegistryRoot::LocalMachine, key, kFlag, 0))
            return false;
        flag = 0;
    }
    if (const quint32 bit = inForceBit(kind))
        flag = inForce ? (*flag | bit) : (*flag & ~bit);
    if (!m_store.writeDword(RegistryRoot::LocalMachine, key, kFlag, *flag))
        return false;

    // Without a path only the flag changes: the stored file comes back into
    // force when the bit is set again.
    if (!path)
        return true;
    return m_store.writeString(RegistryRoot::LocalMachine, key, *valueName, *path);
}

std::optional<QString> RegistrySettings::ReadFileChoice(const QString& modelFolder,
                                                        AdjustmentKind kind) const
{
    const std::optional<QString> valueName = fileValueName(kind);
    if (!valueName)
        return std::nullopt;
    const QString key = modelKeyPath(modelFolder);
    if (!m_store.openKey(RegistryRoot::LocalMachine, key))
        return std::nullopt;
    const std::optional<quint32> flag = m_store.readDword(RegistryRoot::LocalMachine, key, kFlag);
    if (!flag)
        return std::nullopt;
    const quint32 bit = inForceBit(kind);
    if (bit != 0 && (*flag & bit) == 0)
        return std::nullopt;
    return m_store.readString(RegistryRoot::LocalMachine, key, *valueName);
}

bool RegistrySettings::WriteErrorTexts()
{
    const QString key = errorCodeKeyPath();
    const auto& texts = kErrorCodeTexts;
    const QString advice = storedText(Str::ErrorNoEffect);
    const auto textOf = [&](int message) {
        return storedText(message) + QLatin1Char('\n') + advice;
    };
    // Texts already stored as they are need no write: a member who may read
    // but not write the machine's settings still starts the program.
    const bool stored = std::all_of(std::begin(texts), std::end(texts), [&](const auto& text) {
        return ReadErrorText(QLatin1String(text.code)) == textOf(text.message);
    });
    if (stored)
        return true;
    if (!m_store.createKey(RegistryRoot::LocalMachine, key))
        return false;
    // The texts are only for the driver to show, in Spanish whatever the
    // language of the program that stored them; one that cannot be stored is
    // not worth stopping the program for.
    for (const auto& text : texts)
        static_cast<void>(m_store.writeString(RegistryRoot::LocalMachine, key,
                                              QLatin1String(text.code), textOf(text.message)));
    return true;
}

int RegistrySettings::ErrorMessage(const QString& code)
{
    for (const ErrorCodeText& text : kErrorCodeTexts) {
        if (code == QLatin1String(text.code))
            return text.message;
    }
    return Str::ErrorInvalidFile;
}

std::optional<QString> RegistrySettings::ReadErrorText(const QString& code) const
{
    return m_store.readString(RegistryRoot::LocalMachine, errorCodeKeyPath(), code);
}

int RegistrySettings::ReadQuitAttentionFlag() const
{
    const std::optional<quint32> flag =
        m_store.readDword(RegistryRoot::CurrentUser, kRootKey, kQuitAttentionFlag);
    return flag ? int(*flag & 0xFFFF) : kQuitFlagMissing;
}

bool RegistrySettings::SetQuitAttentionFlag()
{
    // The user's own choice: one person's "do not show again" is not another's.
    return m_store.createKey(RegistryRoot::CurrentUser, kRootKey) &&
           m_store.writeDword(RegistryRoot::CurrentUser, kRootKey, kQuitAttentionFlag, 1);
}

std::optional<QString> RegistrySettings::ReadDefaultPrinter() const
{
    const std::optional<QString> device =
        m_store.readString(RegistryRoot::CurrentUser, deviceKeyPath(), deviceValueName());
    if (!device)
        return std::nullopt;
    return device->section(QLatin1Char(','), 0, 0);
}
