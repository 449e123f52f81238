#pragma once

// What every gray balance page test needs: a fresh working folder made from
// the one the build assembles (paper tables, templates, pictures), its own
// registry store, the pages' host window with a stand-in main window, a
// virtual printer whose properties dialog answers OK, and the messages
// answered by the test. Pages are found and pressed through their controls,
// as a user would.

#include "desktop/message_box.h"
#include "engine/paper_table.h"
#include "pages/common/chart_number_spin.h"
#include "pages/common/page_registry.h"
#include "pages/common/wizard_session.h"
#include "pages/graybalance/gray_balance_start_page.h"
#include "platform/file_registry_store.h"
#include "print/chart_layout.h"
#include "print/chart_printer.h"
#include "print/shared_chart_printer.h"
#include "support/answering_spooler.h"
#include "support/virtual_printers.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <vector>

// Notes the chart type of every sheet drawn and the last request.
class RecordingLayout : public ChartLayout
{
public:
    void draw(QPainter&, const PageMetrics&, const ChartRequest& request) const override
    {
        types.push_back(codeValue(request.chartType));
        last = request;
    }
    mutable std::vector<int> types;
    mutable std::optional<ChartRequest> last;
};

class GrayBalanceFixture : public ::testing::Test
{
protected:
    static constexpr const char* kModel = "NALVO Lumen 7000";
    static constexpr const char* kModelWithoutTable = "NALVO Lumen 9000";

    GrayBalanceFixture()
    {
        m_previousHook = setMessageHook([this](const ShownMessage& message) {
            shown.push_back(message.id);
            texts.push_back(message.text);
            return !refused.contains(message.id);
        });
        copyWorkingFolder();
        QDir::setCurrent(m_dir.path());
        m_printerFactory = [this] { return std::make_unique<ChartPrinter>(m_spooler, m_layout); };

        selection.printerName = QStringLiteral("Lumen");
        selection.modelName = QString::fromLatin1(kModel);
        selection.folder = modelFolder(QStringLiteral("RGB"));
        selection.folderName = QStringLiteral("RGB");
        selection.testImage = QStringLiteral("SamplePic.jpg");
        QDir().mkpath(selection.folder);
        host.resize(750, 530);
    }

    ~GrayBalanceFixture() override
    {
        charts.discard();
        host.hide();
        settle();
        QDir::setCurrent(m_previous);
        setMessageHook(m_previousHook);
    }

    // Opens the start page over the stand-in main window, as the main
    // window's start button does.
    GrayBalanceStartPage& openStart()
    {
        auto& start = static_cast<GrayBalanceStartPage&>(
            registry.install(std::make_unique<GrayBalanceStartPage>(registry, session)));
        host.show();
        registry.forward(start);
        return start;
    }

    QWidget* current() const { return host.currentWidget(); }

    template <class T = QWidget> T* control(const char* name) const
    {
        T* found = current()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void click(const char* name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QAbstractButton* button = control<QAbstractButton>(name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << name;
        // Through the window system, so that the keyboard state at the click
        // is the one the program reads.
        QWidget* window = button->window();
        const QPoint at = button->mapTo(window, button->rect().center());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, modifiers, at);
        settle();
    }

    // The number boxes of an entry page, by position.
    ChartNumberSpin* box(int position) const
    {
        const QByteArray name = "number" + QByteArray::number(position);
        return control<ChartNumberSpin>(name.constData());
    }

    // Types a chart number into a box and confirms it, as a user would.
    void type(int position, int number)
    {
        ChartNumberSpin* spin = box(position);
        spin->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(spin, QString::number(number));
        QTest::keyClick(spin, Qt::Key_Return);
    }

    void typeName(const QString& name)
    {
        auto* edit = control<QLineEdit>("fileNameEdit");
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, name);
    }

    void save(const QString& name)
    {
        typeName(name);
        click("saveButton");
    }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (int position = 0; position < 4; ++position)
            texts << box(position)->text();
        return texts;
    }

    // Pages die, and are drawn, once the event loop gets back to them.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString modelFolder(const QString& kind) const
    {
        return m_dir.filePath(QStringLiteral("Lumen 7000/") + kind);
    }
    QString registryFolder() const { return m_dir.filePath(QStringLiteral("registry")); }
    // From now on the machine's hive cannot be replaced: a folder with a file
    // in it stands where the store writes it.
    void blockRegistry() const
    {
        const QString hive = QDir(registryFolder()).filePath(QStringLiteral("machine.reg"));
        QFile::remove(hive);
        ASSERT_TRUE(QDir().mkpath(hive));
        QFile inside(QDir(hive).filePath(QStringLiteral("x")));
        ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    }
    QString printFolder() const { return m_dir.filePath(QStringLiteral("prints")); }
    QStringList printedSheets() const
    {
        return QDir(printFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    // The papers of a table in the working folder, in file order.
    static std::vector<PaperListEntry> papersOf(const char* table)
    {
        PaperTable papers(QUILL_WORKDIR);
        EXPECT_TRUE(papers.Load(table));
        return papers.paperList();
    }

    // Made first: everything below works in the folder and prints to the spooler.
    MessageHook m_previousHook;
    QString m_previous = QDir::currentPath();
    QTemporaryDir m_dir;
    AnsweringSpooler m_spooler{
        {testPrinter(QStringLiteral("Lumen"), QStringLiteral(QUILL_WORKDIR "/driver/x.ppd"))},
        printFolder()};
    RecordingLayout m_layout;

    // The messages shown so far, and those answered Cancel rather than OK.
    std::vector<int> shown;
    std::vector<QString> texts; // the full text of each, in the same order
    std::set<int> refused;
    QStackedWidget host;
    QWidget mainWindow;
    // How the pages' shared chart printer is made; none makes none.
    SharedChartPrinter::Factory m_printerFactory;
    SharedChartPrinter charts{[this] { return m_printerFactory ? m_printerFactory() : nullptr; }};
    FileRegistryStore store{registryFolder()};
    PageRegistry registry{host, mainWindow, PageContext{store, charts}};
    WizardSession session;
    WizardSelection& selection = session.selection();

private:
    void copyWorkingFolder() const
    {
        const QDir source(QStringLiteral(QUILL_WORKDIR));
        QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString from = files.next();
            const QString to = m_dir.filePath(source.relativeFilePath(from));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
        }
    }

};
