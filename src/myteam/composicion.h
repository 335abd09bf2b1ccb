#pragma once

// Writing a snapshot from the game's eight pages about the manager's team.

#include <QDateTime>
#include <QString>

struct PáginasDelEquipo {
    QString jugadores;
    QString entrenamiento;
    QString estadio;
    QString economía;
    QString club;
    QString equipo;
    QString liga;
    QString alineación;
};

/// Each page with the name under which the game serves it, in the order in which they are asked for.
inline constexpr std::pair<const char*, QString PáginasDelEquipo::*> kPáginasDelEquipo[] = {
    {"players", &PáginasDelEquipo::jugadores},
    {"training", &PáginasDelEquipo::entrenamiento},
    {"arenadetails", &PáginasDelEquipo::estadio},
    {"economy", &PáginasDelEquipo::economía},
    {"club", &PáginasDelEquipo::club},
    {"team", &PáginasDelEquipo::equipo},
    {"leaguedetails", &PáginasDelEquipo::liga},
    {"matchlineup", &PáginasDelEquipo::alineación}};

bool HayJugadores(const PáginasDelEquipo& páginas);

/// The snapshot's text. Every key is always written; a missing value gets a marker.
QString ComponerHrf(const PáginasDelEquipo& páginas);

/// Saves the snapshot under the name of that moment and gives the name; empty when it could not be saved.
QString GuardarHrf(const PáginasDelEquipo& páginas, const QDateTime& momento);
