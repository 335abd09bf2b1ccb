#include "platform/archivos.h"
#include "platform/ui/cajadenotas.h"
#include "tests/soporte/ventanas.h"

#include <QApplication>
#include <QTest>
#include <QToolTip>

using Forms = PruebaDeVentana;

namespace {

struct Muestra : Ventana {
    explicit Muestra(Escritorio& escritorio) : Ventana(escritorio, "Muestra")
    {
        Componer(Ranura(1), Columna({Rótulo("P4", ":"), new CajaDeNotas("Hrf")}));
    }
    void Activar() override { ++activaciones; }
    int activaciones = 0;
};

} // namespace

TEST_F(Forms, AWindowIsRelabelledAndActivatedOnlyWhenItComesToTheFront)
{
    auto& primera = Abrir<Muestra>();
    primera.Mostrar();
    auto& segunda = Abrir<Muestra>();
    IdiomaActual = Idioma::English;
    EXPECT_EQ(primera.activaciones, 1);
    EXPECT_TRUE(primera.Abierta() && !primera.isVisible());
    EXPECT_EQ(TextoDe(primera, "P4"), "Buscando:");

    segunda.Ocultar();
    EXPECT_EQ(primera.activaciones, 2);
    EXPECT_TRUE(primera.isVisible() && !segunda.Abierta());
    EXPECT_EQ(TextoDe(primera, "P4"), "Searching:");
}

TEST_F(Forms, ADoubleClickDoesNotReachWhatItsFirstHalfUncovers)
{
    int pulsaciones = 0;
    auto* debajo = Botón("Debajo", Ranura(1), [&] { ++pulsaciones; });
    auto* encima = Botón("Encima", Ranura(1), [] {});
    QObject::connect(encima, &QPushButton::clicked, encima, &QWidget::hide);
    for (QWidget* botón : {debajo, encima}) {
        botón->setParent(&escritorio);
        botón->show();
    }
    for (const int esperadas : {0, 2}) {
        QTest::mouseDClick(escritorio.windowHandle(), Qt::LeftButton, {}, debajo->geometry().center());
        EXPECT_EQ(pulsaciones, esperadas);
    }
}

TEST_F(Forms, MeasuresGrowByEachFactorAndFontsByTheSmaller)
{
    FijarEscala({1920, 1080});
    EXPECT_EQ(Abrir<Muestra>().minimumSize(), QSize(1742, 891));
    EXPECT_EQ(Letra(7.5).pixelSize(), 18);
}

TEST_F(Forms, NotesAreSavedAtEveryKeyWithCrLf)
{
    Plantar("Hrf/Notas.txt", "old\nnotes");
    auto& ventana = Abrir<Muestra>();
    EXPECT_EQ(TextoDe(ventana, "Notas"), "old\nnotes");
    EXPECT_EQ(LeerArchivo("Hrf/Notas.txt"), "old\nnotes") << "loading must not write";
    Teclear(ventana, "Notas", "añ\rb");
    EXPECT_EQ(LeerBytes("Hrf/Notas.txt"), "a\xF1\r\nb");
}

TEST_F(Forms, TooltipsShowMarkupLiterally)
{
    QToolTip::showText({10, 10}, "<b>team</b>", &escritorio);
    const auto ventanas = QApplication::topLevelWidgets();
    const auto pista = std::ranges::find_if(ventanas, [](QWidget* v) { return v->inherits("QTipLabel"); });
    ASSERT_NE(pista, ventanas.end());
    EXPECT_EQ(static_cast<QLabel*>(*pista)->textFormat(), Qt::PlainText);
    QToolTip::hideText();
}
