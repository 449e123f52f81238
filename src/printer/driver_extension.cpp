#include "printer/driver_extension.h"

#include "platform/spooler.h"
#include "printer/supported_driver_list.h"

#include <QFileInfo>
#include <QtDebug>
#include <algorithm>
#include <cstring>
#include <vector>

namespace abi = DriverExtensionAbi;

namespace {

// A driver that reports a media list larger than this is not believed: the
// list is a handful of papers, and its size decides an allocation.
constexpr int kMaxMediaValues = 1 << 16;

// One line on standard error: no message box belongs to a library that is
// the driver maker's business, but its absence must not go unnoticed.
void reportUnbound(const QString& folder, const QString& reason)
{
    qWarning().noquote() << QStringLiteral("%1: not bound from the folder %2 (%3)")
                                .arg(QLatin1String(abi::kLibraryName), folder, reason);
}

} // namespace

DriverExtension::DriverExtension(Spooler& spooler, const QString& printerName)
    : m_spooler(spooler), m_printerName(printerName)
{
}

DriverExtension::~DriverExtension()
{
    release();
}

bool DriverExtension::Bind()
{
    release();
    m_printer = m_spooler.printer(m_printerName);
    if (!m_printer || m_printer->driverPath.isEmpty())
        return false;
    // The maker's library knows the maker's printers only: a printer of
    // another maker that an administrator enrolled prints with its own
    // settings, as one without the library does.
    const QString maker = QString::fromLatin1(SupportedDriverList::MakerWord.data(),
                                              qsizetype(SupportedDriverList::MakerWord.size()));
    if (m_printer->enrolled && !m_printer->driverName.startsWith(maker + u' '))
        return true;
    const QString folder = QFileInfo(m_printer->driverPath).absolutePath();
    m_libraryPath = folder + QLatin1Char('/') + QLatin1String(abi::kLibraryName);

    m_library = std::make_unique<SharedLibrary>(m_libraryPath);
    if (!m_library->isLoaded()) {
        // A printer without the library prints without media selection; the
        // line tells whoever installs the driver where the library was looked for.
        reportUnbound(folder, m_library->errorText());
        return true;
    }
    for (int i = 0; i < abi::kExportCount; ++i) {
        m_entries[i] = m_library->symbol(abi::kExports[i]);
        if (!m_entries[i]) {
            reportUnbound(folder, QStringLiteral("no export ") + QLatin1String(abi::kExports[i]));
            return false; // the library stays loaded until release
        }
    }
    return true;
}

bool DriverExtension::HasLibrary() const
{
    return m_library && m_library->isLoaded() &&
           std::all_of(m_entries.begin(), m_entries.end(), [](void* e) { return e != nullptr; });
}

DriverExtension::Preparation
DriverExtension::PrepareJobSettings(QWidget* owner, const QString& printerName, bool askUser)
{
    if (!m_printer)
        return Preparation::Failed;
    if (!m_jobSettings) {
        auto settings = std::make_unique<::JobSettings>(m_spooler.jobSettingsSize(printerName));
        if (!settings->isValid() || !m_spooler.readJobSettings(printerName, *settings))
            return Preparation::Failed;
        m_jobSettings = std::move(settings);
    }
    // Settings kept from an earlier print are no longer the driver's when it
    // changed the size of its record since (another driver for the queue), or
    // when the library spoiled their header; the spooler would refuse them,
    // and its refusal must not pass for the user's cancel.
    if (!m_jobSettings->isValid() ||
        m_jobSettings->size() != m_spooler.jobSettingsSize(printerName))
        return Preparation::Failed;
    if (!askUser)
        return Preparation::Accepted;
    if (m_jobSettings->has(::JobSettings::OrientationField))
        m_jobSettings->setOrientation(::JobSettings::kPortrait);
    return m_spooler.editJobSettings(owner, printerName, *m_jobSettings) ? Preparation::Accepted
                                                                         : Preparation::Cancelled;
}

bool DriverExtension::SelectMedia(int media)
{
    if (!HasLibrary() || !m_jobSettings)
        return false;
    const QByteArray printer = m_printer->name.toUtf8();
    const QByteArray port = m_printer->port.toUtf8();
    std::int32_t connection = 0;
    if (entry<abi::OpenCall>(abi::Open)(printer.constData(), port.constData(), abi::kOpenMode,
                                        m_jobSettings->data(), &connection) != 0)
        return false;
    m_connection = connection;

    std::vector<std::int16_t> values;
    int count = 0;
    if (!fetchMediaList(values, count)) {
        closeConnection();
        return false;
    }
    // Only the first `count` values are media numbers.
    const auto listed = values.begin() + count;
    if (std::find(values.begin(), listed, media) == listed) {
        closeConnection(); // not a paper this driver knows: print as the settings are
        return true;
    }
    const bool stored = storeMedia(media);
    closeConnection();
    return stored;
}

// Asks the driver for its media list: first its size, then the values.
bool DriverExtension::fetchMediaList(std::vector<std::int16_t>& values, int& count)
{
    const auto getRange = entry<abi::GetRangeCall>(abi::GetRange);
    std::array<std::uint8_t, abi::kRangeRecordSize> range{};
    if (getRange(m_connection, abi::kMediaListItem, range.data()) != 0)
        return false;
    count = static_cast<std::int16_t>(range[abi::kRangeCountOffset] |
                                      range[abi::kRangeCountOffset + 1] << 8);
    const int width = static_cast<std::int16_t>(range[abi::kRangeWidthOffset] |
                                                range[abi::kRangeWidthOffset + 1] << 8);
    if (count < 0 || width < 1 || count * width > kMaxMediaValues)
        return false;
    values.assign(static_cast<std::size_t>(count * width), 0);
    std::int16_t* buffer = values.data();
    std::memcpy(range.data() + abi::kRangeBufferOffset, &buffer, sizeof buffer);
    return getRange(m_connection, abi::kMediaListItem, range.data()) == 0;
}

// Sets the driver's media setting and takes it into the job settings.
bool DriverExtension::storeMedia(int media)
{
    std::array<std::uint8_t, abi::kMediaRecordSize> record{};
    if (entry<abi::GetDataCall>(abi::GetData)(m_connection, abi::kMediaSettingItem,
                                              record.data()) != 0)
        return false;
    record[abi::kMediaNumberOffset] = static_cast<std::uint8_t>(media & 0xFF);
    record[abi::kMediaNumberOffset + 1] = static_cast<std::uint8_t>(media >> 8 & 0xFF);
    record[abi::kMediaMarkOffset] = static_cast<std::uint8_t>(abi::kMediaMark);
    record[abi::kMediaMarkOffset + 1] = 0;
    if (entry<abi::SetDataCall>(abi::SetData)(m_connection, abi::kMediaSettingItem,
                                              record.data()) != 0)
        return false;
    // Its result tells nothing the program could act on.
    entry<abi::GetDevModeCall>(abi::GetDevMode)(m_connection, m_jobSettings->data());
    return true;
}

void DriverExtension::closeConnection()
{
    if (m_connection == 0)
        return;
    entry<abi::CloseCall>(abi::Close)(m_connection);
    m_connection = 0;
}

void DriverExtension::release()
{
    if (HasLibrary())
        closeConnection();
    m_entries.fill(nullptr);
    m_library.reset();
    m_printer.reset();
    m_jobSettings.reset();
}
