#pragma once

// The gray balance page fixture with what the realignment pages start from:
// a gray balance file as the entry pages save it, made by the engine from
// chosen patches, and the ways into the two pages.

#include "engine/balance_state.h"
#include "files/balance_file_content.h"
#include "files/cp1252.h"
#include "files/gray_balance_file.h"
#include "pages/common/chart_number_spin.h"
#include "pages/graybalance/gray_balance_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <map>

class RealignFixture : public GrayBalanceFixture
{
public:
    using Patches = std::map<int, int>; // gray point index -> patch number

protected:
    RealignFixture()
    {
        const PaperListEntry first = papersOf("Lumen 7000").at(0);
        selection.paperKey = first.key;
        selection.paperName = fromCp1252(QByteArray::fromStdString(first.name));
        selection.grayType = GrayType::Standard;
        PaperTable table(QUILL_WORKDIR);
        EXPECT_TRUE(table.Load("Lumen 7000"));
        table.FindRecord(first.key, paper);
    }

    // Saves `name` at `stage` with the main points and any extra points of
    // `patches` chosen on standard-step charts, and makes it the
    // selection's file.
    void writeFile(const QString& name, AdjustmentStage stage, const Patches& patches)
    {
        BalanceState state(paper);
        state.Load(nullptr, nullptr, BalanceMode::Adjust);
        for (const auto& [k, n] : patches) {
            if (std::find(BalanceState::MainPoints.begin(), BalanceState::MainPoints.end(), k) ==
                BalanceState::MainPoints.end())
                state.AddExtraPoint(k);
            state.RegenerateLattice(k, StepChoice::Standard);
            EXPECT_TRUE(state.SelectPatch(k, n));
        }
        GrayBalanceFile file;
        GrayBalanceValues values;
        values.stage = stage;
        values.grayType = GrayType::Standard;
        values.curveMode = CurveMode::Rgb;
        values.paperKey = selection.paperKey;
        values.paperName = selection.paperName;
        BalanceFileContent::fill(file, state, QStringLiteral("Lumen 7000"), values,
                                 QStringLiteral("Hecho a mano"));
        ASSERT_TRUE(file.Write(QDir(selection.folder).filePath(name), false));
        selection.fileName = name;
        selection.stage = stage;
    }

    // Start page, then its realignment row.
    QWidget* openSetup()
    {
        openStart();
        click("realignButton");
        return current();
    }

    // The step lists' texts, blank for a list without a selection.
    QStringList stepTexts() const
    {
        QStringList texts;
        for (int position = 0; position < 4; ++position) {
            const QByteArray name = "step" + QByteArray::number(position);
            texts << control<QComboBox>(name.constData())->currentText();
        }
        return texts;
    }
    std::vector<bool> stepsEnabled() const
    {
        std::vector<bool> enabled;
        for (int position = 0; position < 4; ++position) {
            const QByteArray name = "step" + QByteArray::number(position);
            enabled.push_back(control(name.constData())->isEnabled());
        }
        return enabled;
    }
    // The gray point indices whose indicator is ticked, darkest first.
    std::vector<int> tickedPoints() const
    {
        std::vector<int> points;
        for (int j = 0; j < 21; ++j) {
            const QByteArray name = "indicator" + QByteArray::number(j);
            auto* box = control<QAbstractButton>(name.constData());
            EXPECT_FALSE(box->isEnabled());
            if (box->isChecked())
                points.push_back(20 - j);
        }
        return points;
    }

    ChartNumberSpin* box(int position) const
    {
        const QByteArray name = "number" + QByteArray::number(position);
        return control<ChartNumberSpin>(name.constData());
    }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (int position = 0; position < 4; ++position)
            texts << box(position)->text();
        return texts;
    }
    // Types a chart number into a box and confirms it, as a user would.
    void type(int position, int number)
    {
        ChartNumberSpin* spin = box(position);
        spin->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(spin, QString::number(number));
        QTest::keyClick(spin, Qt::Key_Return);
    }
    void save(const QString& name)
    {
        auto* edit = control<QLineEdit>("fileNameEdit");
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, name);
        click("saveButton");
    }

    BalanceState::Selections selections(PointFilter filter)
    {
        BalanceState::Selections s{};
        session.balance().GetSelections(s, filter);
        return s;
    }

    PaperRecord paper;
};
