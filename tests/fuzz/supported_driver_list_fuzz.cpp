// The supported-driver list of the working folder, and what start-up does
// with its names: pairing them with the installed printers and taking the
// model part that names a paper table and a folder.

#include "fuzz/fuzz_check.h"
#include "printer/printer_pairs.h"
#include "printer/supported_driver_list.h"

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    SupportedDriverList list;
    if (!list.ReadSupportedDrivers(in))
        return 0;
    const int count = list.DriverCount();
    fuzzCheck(count >= 0 && count <= SupportedDriverList::MaxDrivers, "count in range");

    std::vector<SupportedDriverList::Slot> copies(SupportedDriverList::MaxDrivers);
    fuzzCheck(list.CopyDrivers(copies) == count, "every name copied");
    QList<PrinterPair> installed;
    qsizetype spelledAlike = 0;
    for (int i = 0; i < count; ++i) {
        const std::string_view name = list.driverName(i);
        fuzzCheck(name.size() < std::size_t(SupportedDriverList::SlotSize), "name fits its slot");
        fuzzCheck(std::memchr(copies[i].data(), 0, copies[i].size()) != nullptr,
                  "slot keeps its terminating zero");
        const QString driver = QString::fromUtf8(name.data(), qsizetype(name.size()));
        if (driver.toUtf8() == QByteArray(name.data(), qsizetype(name.size())))
            ++spelledAlike;
        installed.append({QStringLiteral("printer %1").arg(i), driver});
        ModelPart(driver);
    }
    const QList<PrinterPair> pairs = matchSupportedPrinters(installed, list);
    // A printer whose driver is spelled as on the list is paired. One whose
    // name is no UTF-8 cannot be installed under it, but may be paired all the
    // same when its replacement characters spell another listed name.
    fuzzCheck(pairs.size() >= spelledAlike && pairs.size() <= installed.size(),
              "printers of listed drivers are paired");
    return 0;
}
