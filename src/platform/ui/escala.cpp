#include "platform/ui/escala.h"

#include <QWidget>

namespace {

constexpr QSizeF kPantallaDeDiseño(12000, 9000);
constexpr double kTwipsPorPunto = 20;

QSize pantalla(800, 600);

double MenorDeLasDos(double twips)
{
    return twips * std::min(pantalla.width() / kPantallaDeDiseño.width(),
                            pantalla.height() / kPantallaDeDiseño.height());
}

} // namespace

void FijarEscala(QSize área)
{
    pantalla = área;
}

int Ancho(int twips)
{
    return qRound(twips * pantalla.width() / kPantallaDeDiseño.width());
}

int Alto(int twips)
{
    return qRound(twips * pantalla.height() / kPantallaDeDiseño.height());
}

int Medida(int twips)
{
    return qRound(MenorDeLasDos(twips));
}

QFont Letra(double puntos)
{
    QFont letra("Liberation Sans");
    // Latin text needs no shaping, and loading the tables for it in every size slows the start down.
    letra.setStyleStrategy(QFont::PreferNoShaping);
    // Rounded down, so that a text that fits at one scale fits at all.
    letra.setPixelSize(std::max(1, static_cast<int>(MenorDeLasDos(puntos * kTwipsPorPunto))));
    return letra;
}

QFont Negrita(double puntos)
{
    QFont letra = Letra(puntos);
    letra.setBold(true);
    return letra;
}

QFont LetraEstrecha(double puntos)
{
    QFont letra = Letra(puntos);
    letra.setFamilies({"Liberation Sans Narrow", "Liberation Sans"});
    return letra;
}

void Escalar(QWidget& ventana, QSize twips)
{
    ventana.setMinimumSize(Ancho(twips.width()), Alto(twips.height()));
}
