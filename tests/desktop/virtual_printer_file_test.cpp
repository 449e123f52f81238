/*
 * Tests reading the text file that lists virtual printers. Each line holds one printer as seven
 * bar-separated fields: name, driver name, driver file, port, resolution, paper size and four
 * margins, lengths in millimetres. parse takes the text and the folder that relative driver files
 * are resolved against. It keeps each good line as a printer and records one problem per bad line.
 * load reads a file and resolves against that file's own folder.
 */
#include "desktop/virtual_printer_file.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

TEST(VirtualPrinterFile, ReadsPrintersSkippingCommentsAndBlankLines)
{
    VirtualPrinterFile file;
    // Fields are trimmed, comment and blank lines are skipped, and a CRLF ending is accepted. The
    // paper separator may be x, X or ×, and lengths keep one decimal as tenths, so 215.9 becomes
    // 2159.
    file.parse(QStringLiteral("# name | driver | file | port | dpi | paper | margins\n"
                              "\n"
                              "  Lumen 7000 | NALVO Lumen 7000 | driver/lumen.ppd | usb://1 | 360 "
                              "| 210x297 | 3,3,3,14  \n"
                              "Big|NALVO Lumen 9000|/opt/d/big.ppd|lpd://x|720|329X483|5,5,5,5\r\n"
                              "Letter|Other|x.ppd|file:/dev/null|300|215.9×279.4|0,0,0,0\n"),
               QStringLiteral("/srv/printers"));
    EXPECT_TRUE(file.problems().isEmpty()) << file.problems().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(file.printers().size(), 3u);
    const VirtualPrinter& lumen = file.printers()[0];
    EXPECT_EQ(lumen.info.name, QStringLiteral("Lumen 7000"));
    EXPECT_EQ(lumen.info.driverName, QStringLiteral("NALVO Lumen 7000"));
    // A relative driver file is joined to the given folder, while an absolute one, as on the
    // second line, is kept as it is.
    EXPECT_EQ(lumen.info.driverPath, QStringLiteral("/srv/printers/driver/lumen.ppd"));
    EXPECT_EQ(lumen.info.port, QStringLiteral("usb://1"));
    EXPECT_EQ(lumen.dpi, 360);
    EXPECT_EQ(lumen.paperWidth, 2100);
    EXPECT_EQ(lumen.paperHeight, 2970);
    // The fourth margin is the bottom one, so 14 mm becomes 140 tenths.
    EXPECT_EQ(lumen.margins.bottom, 140);
    EXPECT_EQ(file.printers()[1].info.driverPath, QStringLiteral("/opt/d/big.ppd"));
    EXPECT_EQ(file.printers()[1].paperHeight, 4830);
    EXPECT_EQ(file.printers()[2].paperWidth, 2159);
}

TEST(VirtualPrinterFile, RefusesBadLinesWithTheirNumbersAndKeepsTheRest)
{
    // Each bad line is put second, between two good ones, so every case checks the line number in
    // its problem and that parsing goes on past it.
    const QString good =
        QStringLiteral("Good | NALVO Lumen 7000 | d.ppd | p | 360 | 210x297 | 3,3,3,3");
    // 71 dpi is refused while the last line's 72 is accepted. Side margins of 105 + 105 mm leave
    // nothing of the 210 mm width. Names clash regardless of case.
    const struct
    {
        const char* why;
        const char* line;
    } bad[] = {
        {"too few fields", "A | NALVO | d.ppd | p | 360 | 210x297"},
        {"too many fields", "A | NALVO | d.ppd | p | 360 | 210x297 | 3,3,3,3 | x"},
        {"empty name", " | NALVO | d.ppd | p | 360 | 210x297 | 3,3,3,3"},
        {"empty driver file", "A | NALVO |  | p | 360 | 210x297 | 3,3,3,3"},
        {"empty port", "A | NALVO | d.ppd |  | 360 | 210x297 | 3,3,3,3"},
        {"resolution not a number", "A | NALVO | d.ppd | p | fine | 210x297 | 3,3,3,3"},
        {"resolution too low", "A | NALVO | d.ppd | p | 71 | 210x297 | 3,3,3,3"},
        {"resolution too high", "A | NALVO | d.ppd | p | 2881 | 210x297 | 3,3,3,3"},
        {"paper without height", "A | NALVO | d.ppd | p | 360 | 210 | 3,3,3,3"},
        {"paper negative", "A | NALVO | d.ppd | p | 360 | -210x297 | 3,3,3,3"},
        {"paper absurdly long", "A | NALVO | d.ppd | p | 360 | 210x99999 | 3,3,3,3"},
        {"three margins", "A | NALVO | d.ppd | p | 360 | 210x297 | 3,3,3"},
        {"negative margin", "A | NALVO | d.ppd | p | 360 | 210x297 | 3,-3,3,3"},
        {"margins cover the paper", "A | NALVO | d.ppd | p | 360 | 210x297 | 105,3,105,3"},
        // "nan" fails no comparison; as a length it once became -2147483648 tenths.
        {"margins not a number", "A | NALVO | d.ppd | p | 360 | 210x297 | nan,nan,nan,nan"},
        {"one margin not a number", "A | NALVO | d.ppd | p | 360 | 210x297 | 3,-nan,3,3"},
        {"paper not a number", "A | NALVO | d.ppd | p | 360 | nanx297 | 3,3,3,3"},
        {"infinite margin", "A | NALVO | d.ppd | p | 360 | 210x297 | 3,3,inf,3"},
        {"infinite paper", "A | NALVO | d.ppd | p | 360 | 210x-inf | 3,3,3,3"},
        {"control character", "A\tB | NALVO | d.ppd | p | 360 | 210x297 | 3,3,3,3"},
        {"same name again", "good | NALVO | d.ppd | p | 360 | 210x297 | 3,3,3,3"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.why);
        VirtualPrinterFile file;
        // The last line has no newline after it, so each case also checks that a final
        // unterminated line is read.
        file.parse(good + QLatin1Char('\n') + QString::fromUtf8(c.line) + QStringLiteral("\n") +
                       QStringLiteral("Last | NALVO | d.ppd | p | 72 | 100x100 | 0,0,0,0"),
                   QStringLiteral("/f"));
        // Exactly one problem is expected, so a bad line is not also reported against the lines
        // around it.
        ASSERT_EQ(file.problems().size(), 1);
        EXPECT_TRUE(file.problems()[0].startsWith(QStringLiteral("line 2: ")))
            << file.problems()[0].toStdString();
        ASSERT_EQ(file.printers().size(), 2u);
        EXPECT_EQ(file.printers()[0].info.name, QStringLiteral("Good"));
        EXPECT_EQ(file.printers()[1].info.name, QStringLiteral("Last"));
    }
}

TEST(VirtualPrinterFile, LoadTakesRelativeDriverFilesFromTheFilesFolder)
{
    QTemporaryDir dir;
    // The file is written into a fresh folder so the relative ../drv path resolves against that
    // folder.
    QFile out(dir.filePath(QStringLiteral("printers.txt")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    QTextStream(&out) << "Pigment | NALVO Lumen 7000 | ../drv/p.ppd | usb://2 | 360 | 210x297 | "
                         "3,3,3,3\n";
    out.close();
    VirtualPrinterFile file;
    ASSERT_TRUE(file.load(out.fileName()));
    ASSERT_EQ(file.printers().size(), 1u);
    // The relative path is taken from the printers file's folder, with the .. folded away by
    // cleanPath.
    EXPECT_EQ(file.printers()[0].info.driverPath,
              QDir::cleanPath(dir.path() + QStringLiteral("/../drv/p.ppd")));
    // A file that cannot be read makes load fail.
    EXPECT_FALSE(file.load(dir.filePath(QStringLiteral("missing.txt"))));
}
