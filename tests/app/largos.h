// The data that give the widest words and figures that the windows can show in the current language: a
// snapshot for the my-team window and the inputs of the rating calculators, so that a sweep meets them.
#pragma once

#include "myteam/rasgos.h"
#include "myteam/tablas.h"
#include "platform/archivos.h"
#include "shared/busqueda.h"
#include "shared/niveles.h"
#include "shared/paises.h"
#include "shared/posiciones.h"
#include "tools/calculators/contraataque.h"

#include <QFontMetrics>
#include <QMap>

#include <cmath>
#include <map>
#include <optional>

namespace largos {

/// Of the cases, the one whose text takes the most room in that font; the first of equals.
template <class Casos, class Escribir>
auto ElMásAncho(const Casos& casos, Escribir texto, const QFontMetrics& letra)
{
    return *std::ranges::max_element(casos, {},
                                     [&](const auto& caso) { return letra.horizontalAdvance(texto(caso)); });
}

/// One defence for each counter-attack rating that up to five defenders reach. A defender adds a whole
/// number of twentieths, so the defences are found sum by sum, from the rule's own figure for each one.
inline std::vector<std::vector<NivelesDeDefensor>> DefensasDeCadaSuma()
{
    std::map<int, NivelesDeDefensor> porVeinteavos;
    for (int forma = 1; forma <= kMejorForma; ++forma)
        for (int pases = 1; pases <= kNivelMáximo; ++pases)
            for (int defensa = 1; defensa <= kNivelMáximo; ++defensa) {
                const NivelesDeDefensor niveles{forma, pases, defensa};
                porVeinteavos.try_emplace(
                    static_cast<int>(std::lround(CalificarContraataque({niveles}) * 20)), niveles);
            }
    std::vector<std::optional<std::vector<NivelesDeDefensor>>> porSuma(5 * porVeinteavos.rbegin()->first + 1);
    porSuma[0].emplace();
    for (size_t defensores = 0; defensores < 5; ++defensores) {
        for (auto suma = static_cast<int>(porSuma.size()) - 1; suma >= 0; --suma) {
            if (!porSuma[suma] || porSuma[suma]->size() != defensores)
                continue;
            for (const auto& [veinteavos, niveles] : porVeinteavos) {
                if (auto& otra = porSuma[suma + veinteavos]; !otra) {
                    otra = porSuma[suma];
                    otra->push_back(niveles);
                }
            }
        }
    }
    std::vector<std::vector<NivelesDeDefensor>> defensas;
    for (const auto& defensa : porSuma)
        if (defensa && !defensa->empty())
            defensas.push_back(*defensa);
    return defensas;
}

/// Goalkeeper values from 1 to below 100,000,000 in steps of a twentieth of a percent, finer than a
/// percent of a rating.
inline std::vector<qint64> ValoresDePortero()
{
    std::vector<qint64> valores;
    for (double valor = 1; valor < 1e8; valor *= 1.0005)
        if (valores.empty() || valores.back() != std::llround(valor))
            valores.push_back(std::llround(valor));
    return valores;
}

/// The fonts of the controls that show the words which the language and country tables decide.
struct Letras {
    QFontMetrics país;
    QFontMetrics entrenador;
    QFontMetrics entrenamiento;
};

/// The value of each key, by section.
using Cambios = QMap<QString, QMap<QString, QString>>;

/// The snapshot with those values in place of the ones that it holds.
inline QString Reescribir(const QString& hrf, const Cambios& cambios)
{
    QStringList líneas = hrf.split("\r\n");
    QString sección;
    for (QString& línea : líneas) {
        if (línea.startsWith('[') && línea.endsWith(']')) {
            sección = línea.mid(1, línea.size() - 2);
            continue;
        }
        const qsizetype igual = línea.indexOf('=');
        if (igual < 0 || !cambios.contains(sección))
            continue;
        const QString clave = línea.left(igual);
        if (const auto valor = cambios[sección].constFind(clave); valor != cambios[sección].cend())
            línea = clave + '=' + *valor;
    }
    return líneas.join("\r\n");
}

/// The skills (form, stamina, playmaking, scoring, passing, winger, set pieces, defending, keeper) with
/// which a player is best in each position, by far, with two-digit ratings.
inline const std::pair<Posición, std::array<int, 9>> kMejorEn[] = {
    {Posición::Portero, {6, 9, 1, 1, 1, 1, 1, 1, 19}},  {Posición::Lateral, {6, 9, 1, 1, 1, 19, 1, 15, 1}},
    {Posición::Central, {6, 9, 1, 1, 1, 1, 1, 19, 1}},  {Posición::Medio, {6, 9, 19, 1, 1, 1, 1, 1, 1}},
    {Posición::Extremo, {6, 9, 13, 1, 1, 19, 1, 1, 1}}, {Posición::Delantero, {6, 9, 1, 19, 1, 1, 1, 1, 1}}};

/// Turns the snapshot of a club into one that shows the widest words of the language of the moment:
/// - the club and the player `elegido` come from the country with the widest name, and that player
///   becomes a coach of the widest kind;
/// - nobody is injured or has cards;
/// - the first six players are each best in another position, so that every position word shows;
/// - the training is the one with the widest name, and the money and the seats run to many figures.
inline QString Alargar(const QString& hrf, int elegido, const Letras& letras)
{
    std::vector<int> países;
    for (const PaísDelJuego& país : Países())
        países.push_back(país.id);
    const QString país = QString::number(ElMásAncho(
        países, [](int id) { return País(QString::number(id)); }, letras.país));
    const QString entrenador = QString::number(ElMásAncho(
        std::array{0, 1, 2}, [](int tipo) { return PalabraDeEntrenador(QString::number(tipo)); },
        letras.entrenador));
    std::vector<int> entrenamientos;
    for (int tipo = 0; NombreEntrenamiento(QString::number(tipo)) != kNoEncontrado; ++tipo)
        entrenamientos.push_back(tipo);
    const QString entrenamiento = QString::number(ElMásAncho(
        entrenamientos, [](int tipo) { return NombreEntrenamiento(QString::number(tipo)); },
        letras.entrenamiento));

    Cambios cambios;
    cambios["basics"] = {{"countryID", país}, {"date", "2000-01-01 00:00:00"}};
    cambios["club"] = {{"fanclub", "188888"}, {"undefeated", "88"}, {"victories", "88"}};
    cambios["team"] = {{"trTypeValue", entrenamiento},
                       {"trType", NombreEntrenamiento(entrenamiento)},
                       {"StaminaTrainingPart", "100"}};
    for (const char* clave : {"cash", "incomeSumma", "costsSumma", "lastIncomeSumma", "lastCostsSumma"})
        cambios["economy"][clave] = "-88888888880";
    for (const char* clave : {"total", "lastTotal"})
        cambios["economy"][clave] = "-88888888880";
    for (const char* clave : {"antalStaplats", "antalSitt", "antalTak", "antalVIP", "seatTotal",
                              "expandingStaplats", "expandingSitt", "expandingTak", "expandingVIP"})
        cambios["arena"][clave] = "188888";

    QStringList jugadores;
    for (qsizetype en = hrf.indexOf("[player"); en >= 0; en = hrf.indexOf("[player", en + 1))
        jugadores += hrf.mid(en + 1, hrf.indexOf(']', en) - en - 1);
    // Fit and free to play, so that any of them can be picked without a warning.
    for (const QString& jugador : jugadores)
        cambios[jugador].insert({{"ska", "-1"}, {"warnings", "0"}});
    for (size_t i = 0; i < std::size(kMejorEn) && i < static_cast<size_t>(jugadores.size()); ++i) {
        const char* claves[] = {"for", "uth", "spe", "mal", "fra", "ytt", "fas", "bac", "mlv"};
        for (size_t k = 0; k < std::size(claves); ++k)
            cambios[jugadores[static_cast<qsizetype>(i)]][claves[k]] = QString::number(kMejorEn[i].second[k]);
        cambios[jugadores[static_cast<qsizetype>(i)]]["rut"] = "20";
    }
    cambios[jugadores.value(elegido)].insert(
        {{"CountryID", país}, {"TrainerType", entrenador}, {"TrainerSkill", "8"}, {"sal", "88888880"}});
    return Reescribir(hrf, cambios);
}

} // namespace largos
