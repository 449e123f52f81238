// Every page of a gray balance run as a screen reader meets it, read through
// QAccessible: each control Tab reaches has a name of its own on its page,
// the drawn pictures a name and a description, the controls that stand for
// a gray point say which, and every page opens with a control focused.

#include "realign_fixture.h"
#include "support/accessible_audit.h"

#include <QApplication>

namespace {

const RealignFixture::Patches kMainPatches = {{18, 1}, {14, 46}, {9, 46}, {4, 91}};

class AccessiblePagesTest : public RealignFixture
{
protected:
    struct Named
    {
        const char* control;
        const char* name;
    };

    // The page shown now: nothing unnamed, shared or undescribed, the
    // names asked for, and the focus on a control of the page.
    void expectNamed(const char* page, const std::vector<Named>& named)
    {
        SCOPED_TRACE(page);
        const AccessibleAudit audit = auditAccessible(*current());
        EXPECT_EQ(audit.unnamed, QStringList());
        EXPECT_EQ(audit.shared, QStringList());
        EXPECT_EQ(audit.undescribed, QStringList());
        for (const Named& n : named)
            EXPECT_EQ(heardName(control(n.control)), n.name) << n.control;
        QWidget* focus = current()->focusWidget();
        ASSERT_NE(focus, nullptr) << "opens with nothing focused";
        EXPECT_TRUE(focus->isEnabled()) << focus->objectName().toStdString();
    }
};

TEST_F(AccessiblePagesTest, EveryPageOfAGrayBalanceRunNamesItsControlsAndPictures)
{
    openStart();
    expectNamed("start", {{"fourPointsButton", "Ajuste 4 Puntos Grises: Siguiente"},
                          {"extraPointsButton", "Ajuste 4 Puntos Grises adicionales: Siguiente"},
                          {"realignButton", "Realineación: Siguiente"},
                          {"curveEditorButton", "Editor de Curvas: Siguiente"},
                          {"paperList", "Papel :"},
                          {"emblem", "NALVO Quillmere"}});
    click("fourPointsButton");
    expectNamed("four-point print", {{"printButton", "Imprimir la carta de referencia"}});
    click("printButton");
    expectNamed("four-point entry", {{"number0", "Punto de gris 90 %"},
                                     {"number3", "Punto de gris 20 %"},
                                     {"fileNameEdit", "Nombre Archivo :"}});
    registry.backToMain();
    settle();

    writeFile(QStringLiteral("Mate.ton"), AdjustmentStage::FourPoints, kMainPatches);
    openStart();
    click("extraPointsButton");
    expectNamed("extra-point choice",
                {{"point55", "Punto de gris 55 %"}, {"point100", "Punto de gris 100 %"}});
    click("point55");
    click("point35");
    click("nextButton");
    expectNamed("extra-point entry",
                {{"number0", "Punto de gris 55 %"}, {"number1", "Punto de gris 35 %"},
                 {"number2", "Punto de gris sin usar"}, {"point55", "Punto de gris 55 %"}});

    registry.backToStart();
    settle();
    click("realignButton");
    expectNamed("realignment setup", {{"step0", "90%"},
                                      {"indicator0", "Punto de gris 100 %"},
                                      {"indicator20", "Punto de gris 0 %"}});
    click("nextButton");
    expectNamed("realignment", {{"number1", "Punto de gris 70 %"}});

    registry.backToStart();
    settle();
    click("curveEditorButton");
    expectNamed("curve editor", {{"graph", "Curvas"}, {"rgbSwatch0", "Rojo"}});
}

} // namespace
