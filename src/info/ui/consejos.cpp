/*
 * Fills a sheet with consecutive texts of the program and draws a ball beside each line that is
 * not empty. Rellenar() runs through AlRotular() and rewrites the whole sheet, while Adornar()
 * only paints over what is there.
 */
#include "info/ui/consejos.h"

#include "info/ui/hojadelectura.h"
#include "platform/ui/formularios.h"
#include "shared/textos.h"

#include <QPainter>

namespace {

constexpr int kConsejos = 642;
constexpr int kPrimerConsejo = 866;
constexpr int kCuántosConsejos = 5;

/// The tips, each with a ball beside it. The sheet scrolls should they not fit.
class HojaDeConsejos : public HojaDeLectura {
public:
    HojaDeConsejos() : HojaDeLectura("Información", Medida(10200))
    {
        QFont letra = Letra(9.5);
        letra.setFamilies({"Times New Roman", "Liberation Serif"});
        setFont(letra);
        setTextInteractionFlags(Qt::NoTextInteraction);
        setContextMenuPolicy(Qt::NoContextMenu);
        AlRotular(this, [this] { Rellenar(); });
    }

protected:
    void Adornar(QPainter& pintor, const QTextBlock& línea, const QRect& lugar) const override
    {
        // The side is the height of a line, so the ball follows the size of the letter.
        const int lado = fontMetrics().height();
        if (!línea.text().isEmpty())
            PintarArte(pintor, "balon", {lugar.topLeft(), QSize(lado, lado)});
    }

private:
    void Rellenar()
    {
        QStringList consejos;
        // The tips are read as 866 to 870, so their texts must keep adjoining numbers.
        for (int i = 0; i < kCuántosConsejos; ++i)
            consejos += Texto(kPrimerConsejo + i);
        QTextBlockFormat párrafo = FormatoDePárrafo();
        párrafo.setLeftMargin(Medida(390));
        // The double break leaves an empty line between tips. It gets the format of a gap here,
        // and Adornar() draws no ball on it.
        Escribir(consejos.join("\n\n"), [&] {
            for (QTextBlock línea = document()->begin(); línea.isValid(); línea = línea.next())
                Formatear(línea, font(), color::kTinta, línea.text().isEmpty() ? FormatoDeHueco() : párrafo);
        });
    }
};

} // namespace

Consejos::Consejos(Escritorio& escritorio) : Ventana(escritorio, "Consejos", color::kCielo)
{
    Componer(Ranura(kConsejos), Columna({Tarjeta("Hoja", Columna({new HojaDeConsejos}))}));
}
