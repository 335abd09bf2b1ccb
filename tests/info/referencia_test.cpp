/*
 * Checks two reference windows, the tips and the scale of levels, for complete texts in the
 * current language and for a layout that shows them without scrolling. The language is changed
 * while a window is open and takes effect when the window is reactivated.
 */
#include "info/ui/consejos.h"
#include "info/ui/equivalencias.h"
#include "tests/soporte/ventanas.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTextEdit>

using Tips = PruebaDeVentana;
using RatingScale = PruebaDeVentana;

TEST_F(Tips, AllFiveCanBeReadInEveryLanguage)
{
    auto& ventana = Abrir<Consejos>();
    const auto& caja = Hijo<QTextEdit>(ventana, "Información");
    for (const Idioma idioma : kTodosLosIdiomas) {
        IdiomaActual = idioma;
        Reactivar(ventana);
        // Runs the pending layout, on which the height compared below depends.
        QApplication::processEvents();
        EXPECT_EQ(caja.toPlainText(),
                  (QStringList{Texto(866), Texto(867), Texto(868), Texto(869), Texto(870)}.join("\n\n")));
        EXPECT_LE(caja.document()->size().height(), caja.viewport()->height()) << Texto(0);
    }
}

TEST_F(RatingScale, ShowsAllLevelsBesideTheirNumbersInTheCurrentLanguage)
{
    auto& ventana = Abrir<Equivalencias>();
    const auto& números = Hijo<QListWidget>(ventana, "Número");
    const auto& palabras = Hijo<QListWidget>(ventana, "Equivalencia");
    // Stops the test if entries are missing, since item(20) would then be null.
    ASSERT_EQ(palabras.count(), 21);
    EXPECT_EQ(palabras.item(20)->text(), "divino");

    IdiomaActual = Idioma::English;
    Reactivar(ventana);
    QApplication::processEvents();
    // Numbers are padded to two characters, hence the blank before the 0.
    EXPECT_EQ(números.item(0)->text() + palabras.item(0)->text(), " 0non existent");
    EXPECT_EQ(números.item(20)->text() + palabras.item(20)->text(), "20divine");
    const QRect última = palabras.visualItemRect(palabras.item(20));
    EXPECT_TRUE(palabras.rect().contains(última));
    // Equal tops at the last row mean that the two lists have not drifted apart on the way down.
    EXPECT_EQ(última.top(), números.visualItemRect(números.item(20)).top());
}
