/*
 * Lays out a chapter in two passes that share one list of line classes. Poner first classifies the
 * lines, then has Escribir set the text and call back to give each block the format of its class.
 * Later, as the sheet is painted, Adornar looks up the same classes to draw the mark under a title
 * and the bands behind a table. The list is read by block number, so it has to be filled before
 * any block is formatted or painted.
 */
#include "info/ui/hojadecapitulo.h"

#include "info/ui/tabulacion.h"
#include "platform/ui/formularios.h"

#include <QPainter>

namespace {

constexpr double kCuerpoDeLectura = 11;
constexpr QColor kGrisDeLectura{64, 64, 64};

constexpr int kSangríaDeCelda = 120;
constexpr int kAireDeFila = 45;

QTextBlockFormat ConAire(int arriba, int abajo)
{
    QTextBlockFormat formato;
    formato.setTopMargin(arriba);
    formato.setBottomMargin(abajo);
    return formato;
}

/// The bullet hangs to the left of its paragraph.
QTextBlockFormat FormatoDeViñeta(const QFont& letra)
{
    const qreal viñeta = QFontMetricsF(letra).horizontalAdvance(kViñeta);
    QTextBlockFormat formato = FormatoDePárrafo();
    // The negative indent takes back the bullet's width on the first line only. With a bullet 10
    // pixels wide, the bullet starts at Medida(180) and the wrapped lines start 10 pixels further
    // right, under the first word.
    formato.setLeftMargin(Medida(180) + viñeta);
    formato.setTextIndent(-viñeta);
    formato.setTopMargin(Medida(45));
    return formato;
}

} // namespace

HojaDeCapítulo::HojaDeCapítulo(const QString& nombre) : HojaDeLectura(nombre, Medida(9000))
{
    setFont(Letra(kCuerpoDeLectura));
    // A bar that is always there keeps the viewport equally wide for short and long chapters, so
    // the column does not shift between them.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void HojaDeCapítulo::Poner(const QString& capítulo)
{
    // The split must give one entry per text block, because ClaseDe uses the block number as index
    // and at() throws beyond the end. An empty chapter gives one empty entry, for the one block of
    // an empty document.
    clases_ = ClasificarLíneas(capítulo.split('\n'));
    Escribir(capítulo, [this] {
        for (QTextBlock línea = document()->begin(); línea.isValid(); línea = línea.next())
            ComponerLínea(línea);
    });
}

void HojaDeCapítulo::ComponerLínea(const QTextBlock& línea) const
{
    switch (ClaseDe(línea)) {
    case ClaseDeLínea::Vacía:
        return Formatear(línea, font(), kGrisDeLectura, FormatoDeHueco());
    case ClaseDeLínea::Advertencia:
        return Formatear(línea, Letra(9), color::kTintaSuave, {});
    case ClaseDeLínea::Título:
        return Formatear(línea, Negrita(16), color::kMarino, ConAire(0, Medida(210)));
    case ClaseDeLínea::Apartado:
        return Formatear(línea, Negrita(kCuerpoDeLectura), color::kAcero.darker(130),
                         ConAire(Medida(180), 0));
    case ClaseDeLínea::Pregunta:
        return Formatear(línea, Negrita(kCuerpoDeLectura), color::kTinta, ConAire(Medida(75), 0));
    case ClaseDeLínea::Párrafo:
        return Formatear(línea, font(), kGrisDeLectura, FormatoDePárrafo());
    case ClaseDeLínea::Viñeta:
        return Formatear(línea, font(), kGrisDeLectura, FormatoDeViñeta(font()));
    case ClaseDeLínea::CabezaDeTabla:
        return ComponerTabla(línea);
    case ClaseDeLínea::FilaDeTabla:
        return; // Set together with its heading.
    }
}

// Collects the heading and the unbroken run of rows after it, since the stops can only be worked
// out from all the cells together. The first line of another class ends the table.
void HojaDeCapítulo::ComponerTabla(const QTextBlock& cabeza) const
{
    QStringList filas{cabeza.text()};
    for (QTextBlock fila = cabeza.next(); fila.isValid() && ClaseDe(fila) == ClaseDeLínea::FilaDeTabla;
         fila = fila.next())
        filas += fila.text();
    const Tabulación tabulación = Tabular(filas, AnchoDeColumna() - 2 * Medida(kSangríaDeCelda));

    // The margins of two neighbours overlap, so each holds the air of both.
    QTextBlockFormat formato = ConAire(2 * Medida(kAireDeFila), 2 * Medida(kAireDeFila));
    formato.setLeftMargin(Medida(kSangríaDeCelda));
    formato.setTabPositions(tabulación.topes);
    Formatear(cabeza, tabulación.letraDeCabeza, color::kBlanco, formato);
    // Entry 0 is the heading, so row i lies i blocks below it: with the heading in block 12 and
    // three rows, blocks 13 to 15.
    for (int i = 1; i < filas.size(); ++i)
        Formatear(document()->findBlockByNumber(cabeza.blockNumber() + i), tabulación.letra, kGrisDeLectura,
                  formato);
}

void HojaDeCapítulo::Adornar(QPainter& pintor, const QTextBlock& línea, const QRect& lugar) const
{
    // Neighbouring rows lie two airs apart, so a band that grows by one air at each end meets the
    // next without a gap.
    const QRect franja = lugar.adjusted(0, -Medida(kAireDeFila), 0, Medida(kAireDeFila));
    switch (ClaseDe(línea)) {
    // The mark starts 105 units below the title and is 45 high. It ends at 150, within the 210
    // that ComponerLínea leaves under a title.
    case ClaseDeLínea::Título:
        return pintor.fillRect(lugar.left(), lugar.bottom() + Medida(105), Medida(900), Medida(45),
                               color::kOro);
    case ClaseDeLínea::CabezaDeTabla:
        return pintor.fillRect(franja, color::kAcero.darker(115));
    case ClaseDeLínea::FilaDeTabla:
        // The ground goes first, or it would cover the line, which takes the last row of pixels of
        // the band.
        pintor.fillRect(franja, color::kPapel);
        return pintor.fillRect(franja.left(), franja.bottom(), franja.width(), 1, color::kLínea);
    default:
        return;
    }
}
