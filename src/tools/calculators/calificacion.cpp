/*
 * Puts levels and ratings into words, taking the words themselves from PalabraDeNivel.
 */
#include "tools/calculators/calificacion.h"

#include "platform/regional.h"
#include "shared/niveles.h"
#include "shared/numeros.h"

QString NivelConPalabra(int nivel)
{
    return QString::number(nivel) + " = " + PalabraDeNivel(nivel);
}

QString TextoDeCalificación(double décimas)
{
    if (décimas <= 0)
        return {};
    // Counts the levels completed, and the rating lies in the next one: 23 tenths complete 2, so
    // it reads as level 3 with 10 * (23 - 20) = 30%.
    const int superados = static_cast<int>(décimas / 10);
    const int nivel = superados + 1;
    QString palabra = PalabraDeNivel(std::min(nivel, kNivelMáximo));
    if (nivel > kNivelMáximo)
        palabra += '+' + QString::number(nivel - kNivelMáximo);
    return palabra + ' ' + ConPorCiento(Redondear(static_cast<float>(10 * (décimas - 10 * superados)), 0));
}

QString EscalaDeCalificaciones()
{
    QStringList palabras;
    for (int nivel = 0; nivel <= kNivelMáximo; ++nivel)
        palabras += PalabraDeNivel(nivel);
    return palabras.join(" - ");
}
