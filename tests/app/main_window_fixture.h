#pragma once

// The main window in a working folder of its own: a copy of the shipped
// working folder as the current folder, a registry store inside it (whose
// writes the test may count), virtual printers whose jobs land in an output
// folder, and every message answered by the test. Widgets are reached by their names and used as a user would:
// picking list entries and clicking buttons.

#include "app/main_window.h"
#include "desktop/message_responder.h"
#include "files/gray_balance_file.h"
#include "files/registry_settings.h"
#include "files/setting_file.h"
#include "pages/common/wizard_page.h"
#include "platform/file_registry_store.h"
#include "print/chart_layout.h"
#include "print/chart_printer.h"
#include "print/page_metrics.h"
#include "print/shared_chart_printer.h"
#include "support/answering_spooler.h"
#include "support/virtual_printers.h"
#include "write_counting_store.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <QStackedWidget>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A virtual spooler whose default printer the test chooses, and whose
// queues may come and go while the program runs (listed, not printed on).
class TestSpooler : public AnsweringSpooler
{
public:
    using AnsweringSpooler::AnsweringSpooler;
    QString defaultPrinter() const override { return defaultName; }
    std::vector<PrinterInfo> printers() const override
    {
        std::vector<PrinterInfo> listed;
        for (const PrinterInfo& printer : AnsweringSpooler::printers()) {
            if (!removed.contains(printer.name))
                listed.push_back(printer);
        }
        listed.insert(listed.end(), added.begin(), added.end());
        return listed;
    }
    QString defaultName;
    std::vector<PrinterInfo> added;
    QStringList removed;
};

// A chart layout that notes what each print was asked to show.
class NotingLayout : public ChartLayout
{
public:
    struct Print
    {
        int chartType = 0;
        ChartRequest content;
    };

    void draw(QPainter& painter, const PageMetrics& page,
              const ChartRequest& request) const override
    {
        prints.push_back({codeValue(request.chartType), request});
        painter.fillRect(0, 0, page.points(72), page.points(36), Qt::black);
    }

    mutable std::vector<Print> prints;
};

// A first wizard page that records the selection it was given and, on its
// main-window button, leaves a file name in it as a page that saved would.
class StandInPage : public WizardPage
{
public:
    StandInPage(PageKind kind, PageRegistry& registry, WizardSession& session)
        : WizardPage(kind, registry), m_selection(session.selection())
    {
    }
    void finish(const QString& savedName)
    {
        m_selection.fileName = savedName;
        registry().backToMain();
    }
    WizardSelection given() const { return m_selection; }

private:
    WizardSelection& m_selection;
};

inline VirtualPrinter printerOf(const QString& name, const QString& driverName)
{
    VirtualPrinter printer = testPrinter(name, QStringLiteral("/nonexistent/driver.ppd"));
    printer.info.driverName = driverName;
    return printer;
}

class MainWindowSetup
{
public:
    static inline const QString kModel = QStringLiteral("Lumen 7000");

    MainWindowSetup()
    {
        QDir::setCurrent(m_dir.path());
        copyShippedFolder();
    }
    ~MainWindowSetup()
    {
        m_window.reset();
        m_charts.discard();
        QDir::setCurrent(m_previous);
    }

    // The spooler's printers; the first is the default unless told otherwise.
    void usePrinters(std::vector<VirtualPrinter> printers, const QString& defaultName = {})
    {
        const QString first = printers.empty() ? QString() : printers.front().info.name;
        m_spooler = std::make_unique<TestSpooler>(std::move(printers), path("prints"));
        m_spooler->defaultName = defaultName.isEmpty() ? first : defaultName;
        m_printerFactory = [this] { return std::make_unique<ChartPrinter>(*m_spooler, m_layout); };
    }

    // Two printers of supported models and one of another maker.
    void useDemoPrinters()
    {
        usePrinters({printerOf(QStringLiteral("Estudio"), QStringLiteral("NALVO Lumen 7000")),
                     printerOf(QStringLiteral("Taller"), QStringLiteral("NALVO Lumen 9000")),
                     printerOf(QStringLiteral("Oficina"), QStringLiteral("Otra Marca 100"))});
    }

    // Makes the window and runs its start-up; the result of start().
    bool open(MainWindow::PageFactories factories = {})
    {
        if (!m_spooler)
            useDemoPrinters();
        m_window =
            std::make_unique<MainWindow>(*m_spooler, m_written, m_charts, std::move(factories));
        const bool started = m_window->start();
        if (started)
            m_window->show();
        return started;
    }

    MainWindow& window() { return *m_window; }

    template <typename Widget = QWidget> Widget* widget(const char* name)
    {
        auto* found = m_window->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QComboBox* list(const char* name) { return widget<QComboBox>(name); }
    QString shown(const char* listName) { return list(listName)->currentText(); }
    QStringList entries(const char* listName)
    {
        QStringList texts;
        for (int i = 0; i < list(listName)->count(); ++i)
            texts << list(listName)->itemText(i);
        return texts;
    }
    QString comment(const char* editName)
    {
        return widget<QPlainTextEdit>(editName)->toPlainText();
    }

    // Picks the entry as a user does; false when the list has no such entry.
    bool choose(const char* listName, const QString& text)
    {
        QComboBox* box = list(listName);
        const int at = box->findText(text);
        if (at < 0)
            return false;
        box->setCurrentIndex(at);
        emit box->activated(at);
        return true;
    }
    void click(const char* buttonName) { widget<QAbstractButton>(buttonName)->click(); }

    // The user goes to another program and comes back to this one.
    static void leaveAndComeBack()
    {
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
    }

    // The page the window shows now (its own form on the main window), and
    // a control of it.
    QWidget* page() const { return m_window->findChild<QStackedWidget*>()->currentWidget(); }
    template <class T = QWidget> T* on(const char* name) const
    {
        T* found = page()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // A click on a control of the page through the window system, with the
    // keys held at that moment; pages left behind die before it returns.
    void press(const char* name, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QWidget* button = on(name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << name;
        const QPoint at = button->mapTo(m_window.get(), button->rect().center());
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, keys, at);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Files of the working folder.
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    bool exists(const QString& relative) const { return QFileInfo(path(relative)).isFile(); }
    QString modelFile(const QString& kindFolder, const QString& name) const
    {
        return path(kModel + u'/' + kindFolder + u'/' + name);
    }

    // A gray balance file of the model with straight curves, made for `paperKey`.
    void writeBalance(const QString& name, const QString& comment, int paperKey = 2,
                      const QString& paperName = QStringLiteral("Papel Mate Extra"))
    {
        QDir().mkpath(modelFile(QStringLiteral("RGB"), {}));
        GrayBalanceFile file;
        file.writeHeader(kModel, comment);
        file.setValues({AdjustmentStage::FourPoints, GrayType::Standard, CurveMode::Rgb,
                        PaperTableUse::ModelTable, paperKey, paperName});
        CurveTables tables{};
        for (auto& table : tables)
            for (int i = 0; i < 256; ++i)
                table[i] = std::int16_t(i);
        file.setCurrentCurves(tables);
        file.setFinalTables(tables);
        ASSERT_TRUE(file.Write(modelFile(QStringLiteral("RGB"), name), false));
    }
    // A gray tone file of the model's own folder: a copy of a shipped one.
    void writeModelTone(const QString& name, const QString& shippedName = "Sepia.gap")
    {
        QDir().mkpath(modelFile(QStringLiteral("GAP"), {}));
        ASSERT_TRUE(QFile::copy(path(QStringLiteral("DGT/") + shippedName),
                                modelFile(QStringLiteral("GAP"), name)));
    }
    void writeSetting(const QString& name, const QString& balance, const QString& tone,
                      const QString& comment = {})
    {
        QDir().mkpath(modelFile(QStringLiteral("CMB"), {}));
        SettingFile file;
        file.setFields(balance, tone, comment);
        ASSERT_TRUE(file.Write(modelFile(QStringLiteral("CMB"), name), false));
    }

    RegistrySettings registry() { return RegistrySettings(m_store); }
    std::optional<QString> choice(AdjustmentKind kind)
    {
        return registry().ReadFileChoice(kModel, kind);
    }

    QTemporaryDir m_dir;
    QString m_previous = QDir::currentPath();
    FileRegistryStore m_store{m_dir.filePath(QStringLiteral("registry"))};
    // The window's way to the store, which counts what the window writes.
    WriteCountingStore m_written{m_store};
    MessageResponder m_messages;
    NotingLayout m_layout;
    std::unique_ptr<TestSpooler> m_spooler;
    // How the window's shared chart printer is made; usePrinters sets it.
    SharedChartPrinter::Factory m_printerFactory;
    SharedChartPrinter m_charts{[this] { return m_printerFactory ? m_printerFactory() : nullptr; }};
    std::unique_ptr<MainWindow> m_window;

private:
    MainWindowSetup(const MainWindowSetup&) = delete;
    MainWindowSetup& operator=(const MainWindowSetup&) = delete;

    void copyShippedFolder()
    {
        const QDir shipped(QStringLiteral(QUILL_WORKDIR));
        QDirIterator it(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString target = path(shipped.relativeFilePath(source));
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(source, target);
        }
    }
};

class MainWindowTest : public ::testing::Test, public MainWindowSetup
{
};
