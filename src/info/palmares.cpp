/*
 * Gives each list of winners as one line of text, numbered by Numerados() in the order written.
 * Position is the only record of a season or edition, so a new winner goes at the end; one put in
 * the middle would renumber all those after it.
 */
#include "info/palmares.h"

#include <QStringList>

namespace {

QString Numerados(int primero, QStringList campeones)
{
    // The list is taken by value, so the prefixes go on a copy. With primero at 3, the first
    // entries become "3.CD Botijo" and "4.Real Siesta".
    for (int número = primero; QString & campeón : campeones)
        campeón.prepend(QString::number(número++) + '.');
    return campeones.join(" | ");
}

} // namespace

// The clubs are imaginary.

QString CampeonesDeCopa()
{
    // The twenty cup winners thus run from season 3 to 22, the last season in the league's list
    // too.
    constexpr int kPrimeraTemporadaConCopa = 3;
    return Numerados(kPrimeraTemporadaConCopa,
                     {"CD Botijo",   "Real Siesta", "Los Grillos", "UD Chiripa",   "Real Siesta",
                      "Churros CF",  "Rayo Lento",  "SD Boina",    "CD Botijo",    "Tapas United",
                      "Los Grillos", "Inter Fideo", "Rayo Lento",  "Pipas FC",     "UD Chiripa",
                      "SD Boina",    "Churros CF",  "Inter Fideo", "CD Alpargata", "Pipas FC"});
}

QString CampeonesDeLiga()
{
    return Numerados(1, {"Real Siesta", "Real Siesta",  "Los Grillos", "CD Botijo",    "CD Botijo",
                         "Churros CF",  "UD Chiripa",   "Real Siesta", "Rayo Lento",   "Rayo Lento",
                         "SD Boina",    "Tapas United", "CD Botijo",   "Inter Fideo",  "Inter Fideo",
                         "Pipas FC",    "Los Grillos",  "SD Boina",    "CD Alpargata", "Churros CF",
                         "Pipas FC",    "CD Alpargata"});
}

QString CampeonesDelMundo()
{
    return Numerados(1, {"Suecia", "Suecia", "Suecia", "Noruega", "Suecia", "Suecia", "Suecia", "Alemania",
                         "Estonia", "Portugal"});
}

QString CampeonesDelMundoSub20()
{
    return Numerados(1, {"Suecia", "Suecia", "Rumanía", "Noruega", "Rumanía", "Estonia", "Noruega", "Suecia",
                         "Alemania", "Estonia"});
}
