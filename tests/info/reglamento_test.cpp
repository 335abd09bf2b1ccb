/*
 * Tests the rules window by filling it with one chapter after another and comparing its text with
 * the chapter's source, then measures on the laid-out document whether table columns line up. A
 * last test checks how single lines are classified, which depends on the lines before them. One
 * window serves many chapters, so text, selection and scroll position must not leak from one
 * filling into the next.
 */
#include "info/ui/reglamento.h"

#include "info/capitulos.h"
#include "platform/archivos.h"
#include "platform/codigos.h"
#include "tests/soporte/ventanas.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// Number of the text that holds the title of chapter 0. The titles follow in order, so chapter 3
// has text 648; this holds below kPrimerTutorial.
constexpr int kPrimerRótulo = 645;

/// Where each cell of a table's row begins and ends on the screen.
std::vector<std::pair<qreal, qreal>> Bordes(const QTextBlock& fila)
{
    // Only the first screen line is measured, which is enough because ComprobarAlineación expects
    // a row to have no more than one.
    const QTextLine línea = fila.layout()->lineAt(0);
    std::vector<std::pair<qreal, qreal>> bordes;
    for (int inicio = 0; const QString& celda : fila.text().split('\t')) {
        const int fin = inicio + static_cast<int>(celda.size());
        bordes.emplace_back(línea.cursorToX(inicio), línea.cursorToX(fin));
        // Steps over the tab: in "A\tBC" the first cell spans 0 to 1 and the second 2 to 4.
        inicio = fin + 1;
    }
    return bordes;
}

void ComprobarAlineación(const QTextBlock& fila, const QTextBlock& anterior)
{
    SCOPED_TRACE(fila.text());
    const auto bordes = Bordes(fila);
    const auto deArriba = Bordes(anterior);
    EXPECT_EQ(fila.layout()->lineCount(), 1);
    // The loop indexes both lists, so they must be equally long. A failure here leaves this
    // helper, not the test that called it.
    ASSERT_EQ(bordes.size(), deArriba.size());
    for (size_t i = 1; i < bordes.size(); ++i) {
        EXPECT_GT(bordes[i].first - bordes[i - 1].second, 10);
        // Columns may be aligned left or right, so it is enough that one of the two edges lies
        // within a pixel of the one above.
        EXPECT_LT(
            std::min(qAbs(bordes[i].first - deArriba[i].first), qAbs(bordes[i].second - deArriba[i].second)),
            1);
    }
}

} // namespace

using RulesReader = PruebaDeVentana;

TEST_F(RulesReader, ShowsEachChapterUnalteredAndInSpanishWhateverTheLanguage)
{
    IdiomaActual = Idioma::English;
    auto& lector = Abrir<Reglamento>();
    for (int número = 0; número < kCapítulos; ++número) {
        lector.Rellenar(número);
        const QString texto = TextoDe(lector, "Texto");
        // Compared outside EXPECT_EQ so that a failure prints the chapter's number and not two
        // whole chapters.
        EXPECT_TRUE(texto == TextoDelCapítulo(número)) << número;
        EXPECT_GT(texto.size(), 2000) << número;
        // Text that survives the way to ANSI and back has no character which that encoding lacks.
        EXPECT_TRUE(DeAnsi(AAnsi(texto)) == texto) << número;
        if (número < kPrimerTutorial) {
            EXPECT_EQ(texto.section('\n', 0, 0), Textos(Idioma::Español, kPrimerRótulo + número));
        }
    }
}

TEST_F(RulesReader, JoinsTheTacticsGuideOnceAndKeepsItForANumberThatIsNoChapter)
{
    auto& lector = Abrir<Reglamento>();
    // Number 40 is the guide's second part and no chapter by itself, so a window not yet filled
    // stays empty.
    lector.Rellenar(40);
    EXPECT_EQ(TextoDe(lector, "Texto"), "");

    const QString manual = LeerRecurso("reglamento/37.txt") + LeerRecurso("reglamento/40.txt");
    // The repeated 37 would reveal a second part appended twice; 40 and -1 must leave the text as
    // it is. Hiding the window first shows that each call brings it back to the front.
    for (const int número : {37, 37, 40, -1}) {
        lector.Ocultar();
        lector.Rellenar(número);
        EXPECT_EQ(escritorio.AlFrente(), &lector);
        EXPECT_TRUE(TextoDe(lector, "Texto") == manual) << número;
    }
}

TEST_F(RulesReader, CanBeSelectedButNotEditedAndOpensEachChapterAtItsTop)
{
    auto& lector = Abrir<Reglamento>();
    auto& caja = Hijo<QTextEdit>(lector, "Texto");
    lector.Rellenar(37);
    Teclear(lector, "Texto", "gol");
    // Had the typing changed the text, the selection would be gone.
    EXPECT_TRUE(caja.textCursor().selectedText().startsWith("Manual de tácticas"));

    QTest::keyClick(&caja, Qt::Key_PageDown);
    EXPECT_GT(caja.verticalScrollBar()->value(), 0);
    lector.Rellenar(31);
    EXPECT_EQ(caja.verticalScrollBar()->value(), 0);
    EXPECT_FALSE(caja.textCursor().hasSelection());
}

TEST_F(RulesReader, EveryTableFitsAndItsColumnsLineUp)
{
    auto& lector = Abrir<Reglamento>();
    const QTextDocument& hoja = *Hijo<QTextEdit>(lector, "Texto").document();
    for (int número = 0; número < kCapítulos; ++número) {
        lector.Rellenar(número);
        QApplication::processEvents();
        // Bordes reads screen lines, which exist only once the document has been laid out.
        ASSERT_GT(hoja.size().height(), 0);
        for (QTextBlock fila = hoja.begin(); fila.isValid(); fila = fila.next()) {
            // Rows are compared in pairs of neighbours, so a table's first row serves as the
            // measure for the second.
            if (fila.text().contains('\t') && fila.previous().text().contains('\t'))
                ComprobarAlineación(fila, fila.previous());
        }
    }
}

TEST(Chapters, TheShapeOfALineTellsWhatItIs)
{
    using Clase = ClaseDeLínea;
    // Place matters as well as shape: brackets make a warning of the first line but not of "[sic]"
    // further down, and a line with tabs is a table's head unless it follows another such line.
    EXPECT_THAT(ClasificarLíneas({"[Aviso]", "", "Guía", "2. ¿Y AHORA?", "¿Y qué?", "3-5-2", "• TSI", "A\tB",
                                  "1\t2", "[sic]", "C\tD"}),
                testing::ElementsAre(Clase::Advertencia, Clase::Vacía, Clase::Título, Clase::Apartado,
                                     Clase::Pregunta, Clase::Párrafo, Clase::Viñeta, Clase::CabezaDeTabla,
                                     Clase::FilaDeTabla, Clase::Párrafo, Clase::CabezaDeTabla));
}
