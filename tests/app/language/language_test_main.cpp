// main() of the language tests: the program's start-up as far as its
// language goes, in the locale the test is run in (see tests/app/CMakeLists.txt).
#include "app/qt_translations.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installTranslations();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
