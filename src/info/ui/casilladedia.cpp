/*
 * Paints a day from the label's own text, which Poner() sets along with colour and visibility.
 * Eventos() takes that text apart each time it is needed, so there is no second copy to keep in
 * step. Necesario() measures it at a given letter size, both for the size hint and for the search
 * in paintEvent() for the largest letter that fits.
 */
#include "info/ui/casilladedia.h"

#include "platform/ui/formularios.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr double kMayorCuerpo = 9;
constexpr double kMenorCuerpo = 7;
constexpr double kCuerpoDelNúmero = 9;

/// Lines are set closer than the font would have them, for four must fit under the number.
int AltoDeLínea(const QFont& letra)
{
    // QFont gives -1 here for a letter sized in points, so the fonts must be sized in pixels.
    return letra.pixelSize() + 1;
}

} // namespace

CasillaDeDía::CasillaDeDía(const QString& nombre) : Etiqueta(nombre)
{
    ConColorDelDía(this, ClaseDeDía::Corriente);
    // All cells are equal, whatever the month puts in them.
    QSizePolicy política(QSizePolicy::Ignored, QSizePolicy::Ignored);
    política.setRetainSizeWhenHidden(true);
    setSizePolicy(política);
}

void CasillaDeDía::Poner(const std::optional<DíaDeAgenda>& día)
{
    setText(día ? día->leyenda : QString());
    if (día)
        ConColorDelDía(this, día->clase);
    setVisible(día.has_value());
}

QStringList CasillaDeDía::Eventos() const
{
    // Skipping empty parts drops the blank line, and mid(1) drops the number: "5\r\n\r\nA\r\nB"
    // gives A and B. A number alone, or no text, gives an empty list.
    return text().split("\r\n", Qt::SkipEmptyParts).mid(1);
}

QSize CasillaDeDía::Necesario(double cuerpo) const
{
    const QFont letra = LetraEstrecha(cuerpo);
    // The number adds its height but not its width; the width is that of the longest event.
    QSize tamaño(0, AltoDeLínea(Negrita(kCuerpoDelNúmero)));
    for (const QString& evento : Eventos())
        tamaño = {std::max(tamaño.width(), QFontMetrics(letra).horizontalAdvance(evento)),
                  tamaño.height() + AltoDeLínea(letra)};
    return tamaño.grownBy(contentsMargins());
}

QSize CasillaDeDía::sizeHint() const
{
    return Necesario(kMenorCuerpo);
}

void CasillaDeDía::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    const QColor fondo = palette().color(QPalette::Window);
    PintarPlaca(pintor, rect(), fondo, fondo.darker(120));
    pintor.setPen(palette().color(QPalette::WindowText));

    QRect línea = contentsRect();
    const auto escribir = [&](const QString& texto, const QFont& letra) {
        línea.setHeight(AltoDeLínea(letra));
        pintor.setFont(letra);
        // The lines are lower than the font asks for, so without TextDontClip the letters could be
        // cut.
        pintor.drawText(línea, Qt::AlignVCenter | Qt::TextDontClip, texto);
        línea.translate(0, línea.height());
    };
    escribir(text().section('\r', 0, 0), Negrita(kCuerpoDelNúmero));

    double cuerpo = kMayorCuerpo;
    // The two sizes differ when the text is too wide or too high. The letter goes down from 9 by
    // halves and stops at 7, even if the text still does not fit.
    while (cuerpo > kMenorCuerpo && Necesario(cuerpo).expandedTo(size()) != size())
        cuerpo -= 0.5;
    for (const QString& evento : Eventos())
        escribir(evento, LetraEstrecha(cuerpo));
}

QColor ColorDelDía(ClaseDeDía clase)
{
    switch (clase) {
    case ClaseDeDía::Copa:
        return {0, 192, 0};
    case ClaseDeDía::Selecciones:
        return {255, 255, 192};
    case ClaseDeDía::Liga:
        return color::kVerdeOscuro;
    case ClaseDeDía::Festivo:
        return color::kRojo;
    case ClaseDeDía::Aniversario:
        return color::kCian;
    case ClaseDeDía::Hoy:
        return color::kAzul;
    case ClaseDeDía::Corriente:
        break;
    }
    return QApplication::palette().color(QPalette::Button);
}

Etiqueta* ConColorDelDía(Etiqueta* etiqueta, ClaseDeDía clase)
{
    // A dark colour added to ColorDelDía() must be named here too, or its text will be black.
    const bool oscuro = clase == ClaseDeDía::Liga || clase == ClaseDeDía::Festivo || clase == ClaseDeDía::Hoy;
    return etiqueta->ConFondo(ColorDelDía(clase))->ConColor(oscuro ? color::kBlanco : color::kNegro);
}
