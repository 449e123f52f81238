// The default gray balance file "Original.ton", as the gray balance list makes
// it in a model's empty "RGB" folder: every byte at its documented place.

#include "files/default_balance_file.h"
#include "files/file_list.h"
#include "work_folder.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

const QString kModel = QStringLiteral("Lumen 7000");

void put(QByteArray& bytes, int offset, const QByteArray& text)
{
    bytes.replace(offset, text.size(), text);
}

void putLe16(QByteArray& bytes, int offset, int value)
{
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char((value >> 8) & 0xFF);
}

// The whole file as the layout describes it, but for the creation time at
// 208..213, which the test checks on its own.
QByteArray expectedOriginal()
{
    QByteArray b(4864, '\0');
    put(b, 0, QByteArray("TUNA", 5));
    b[96] = 1;
    put(b, 100, QByteArray("\x00\x10\x00\x00", 4)); // 4096: where the final tables are
    put(b, 104, QByteArray("\x00\x03\x00\x00", 4)); // 768: their length
    put(b, 108, "Lumen 7000");
    put(b, 140, "XXXXXXXXXXXXXXXXXX");
    b[256] = 1;
    b[257] = 1;
    // The hint as the file keeps it: one Windows-1252 byte per character.
    put(b, 384,
        "Seleccione el filtro de Tono de Grises inferior para aplicar al archivo original sin "
        "ning\xFAn Ajuste de Balance de Grises.");
    for (int c = 0; c < 3; ++c) {
        // Only the end points: (0, 0) and (255, 255), both free.
        const int points = 896 + 88 * c;
        b[points + 4] = char(255);
        b[points + 5] = char(255);
        for (int i = 0; i < 256; ++i) {
            b[1920 + 256 * c + i] = char(i); // current curves
            b[4096 + 256 * c + i] = char(i); // final tables
        }
    }
    b[1248] = 1;           // point-set byte; stage, gray type, curve mode, other printer stay 0
    putLe16(b, 1258, 999); // no particular paper
    put(b, 1260, "General");
    return b;
}

QDateTime headerTime(const QByteArray& b)
{
    const int year = quint8(b[208]) | quint8(b[209]) << 8;
    return QDateTime(QDate(year, quint8(b[210]), quint8(b[211])),
                     QTime(quint8(b[212]), quint8(b[213])));
}

} // namespace

TEST(DefaultBalanceFile, TheListMakesOriginalWithTheNeutralCurves)
{
    WorkFolder work;
    MemoryList control;
    FileList balances(FileListKind::GrayBalance, control, work.registry());
    balances.setResolver(ModelFolderResolver(kModel));

    const QDateTime before = QDateTime::currentDateTime();
    ASSERT_TRUE(balances.Fill());
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_EQ(control.items(), (QStringList{"***Sin Ajustes***", "Original"}));

    QByteArray bytes = work.read(kModel + "/RGB/Original.ton");
    ASSERT_EQ(bytes.size(), 4864);
    const QDateTime created = headerTime(bytes);
    EXPECT_GE(created.addSecs(60), before);
    EXPECT_LE(created, after);
    bytes.replace(208, 6, QByteArray(6, '\0'));
    const QByteArray expected = expectedOriginal();
    for (int i = 0; i < expected.size(); ++i)
        ASSERT_EQ(quint8(bytes[i]), quint8(expected[i])) << "at offset " << i;
}
