/*
 * Adds up a season's matches into one tally for each team, sorts the tallies into a table and can
 * write that table as text. Each match is counted twice, once from each side, and CuentaDe decides
 * which tally a side belongs to: by its id when it has one, else by its place in the usual order
 * of play. The text uses the tags that LeerClasificación looks for, so a calculated table is read
 * like a downloaded one.
 */
#include "browsers/recuento.h"

#include "browsers/series.h"
#include "platform/codigos.h"
#include "shared/numeros.h"

#include <tuple>

namespace {

constexpr int kPuntosPorVictoria = 3;
constexpr int kPuntosPorEmpate = 1;

/// Teams are numbered as they appear in the first week.
struct Cruce {
    // Both are indexes into the Recuento, from 0 to 7, and not team ids.
    int local;
    int visitante;
};

/// The usual order of play, for matches that carry no ids. Many series play in another.
Cruce CruceHabitual(int partido)
{
    // The 28 pairs are seven weeks of four matches, in which each team meets each other team once.
    constexpr Cruce kIda[kPartidosDeLiga / 2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {5, 0}, {7, 2}, {1, 6},
                                                 {3, 4}, {2, 1}, {4, 7}, {5, 3}, {6, 0}, {0, 3}, {7, 5},
                                                 {1, 4}, {6, 2}, {2, 0}, {4, 6}, {5, 1}, {3, 7}, {0, 7},
                                                 {2, 4}, {1, 3}, {6, 5}, {4, 0}, {5, 2}, {7, 1}, {3, 6}};
    if (partido < std::ssize(kIda))
        return kIda[partido];
    // The second half replays the first backwards, at the other ground.
    const Cruce ida = kIda[kPartidosDeLiga - 1 - partido];
    // Match 28 takes pair 27, {3, 6}, and returns {6, 3}. The last one, match 55, takes pair 0 and
    // returns {1, 0}.
    return {ida.visitante, ida.local};
}

/// The tally that a side counts for. A new id takes a tally without one; a ninth id gets none.
RecuentoDeEquipo* CuentaDe(Recuento& recuento, int id, int habitual)
{
    // This case must come first: a search for id 0 would stop at the first tally without an id,
    // whichever team it was counting for.
    if (id == 0)
        return &recuento[habitual];
    auto cuenta = std::ranges::find(recuento, id, &RecuentoDeEquipo::id);
    if (cuenta == recuento.end()) {
        // The usual place is preferred so that a team's matches with and without ids meet in one
        // tally. If another id already holds tally 4, a new id meant for it takes the first tally
        // still at id 0.
        cuenta = recuento[habitual].id == 0 ? recuento.begin() + habitual
                                            : std::ranges::find(recuento, 0, &RecuentoDeEquipo::id);
    }
    return cuenta == recuento.end() ? nullptr : &*cuenta;
}

void SumarPartido(Recuento& recuento, const Contendiente& propio, const Contendiente& rival, int habitual)
{
    // Null means that eight other ids hold all the tallies, and this side of the match is then
    // left out.
    RecuentoDeEquipo* cuenta = CuentaDe(recuento, propio.id, habitual);
    if (!cuenta)
        return;
    // The latest name stays, but one that comes without an id never replaces one that came with it.
    if (!propio.nombre.isEmpty() && (propio.id != 0 || cuenta->id == 0))
        cuenta->nombre = propio.nombre;
    // A match without an id does not wipe one that is already known.
    if (propio.id != 0)
        cuenta->id = propio.id;
    // A match without a result has still given its name and id by now, so a team is listed before
    // it has played.
    if (propio.goles.isEmpty() || rival.goles.isEmpty())
        return;

    const qint64 aFavor = RedondearAlPar(NúmeroDecimalInicial(propio.goles));
    const qint64 enContra = RedondearAlPar(NúmeroDecimalInicial(rival.goles));
    ++cuenta->jugados;
    cuenta->aFavor += aFavor;
    cuenta->enContra += enContra;
    // A defeat adds no points. A 3-1 gives 3 to the winner's tally, and a 2-2 gives 1 in each of
    // the two calls.
    if (aFavor >= enContra)
        cuenta->puntos += aFavor > enContra ? kPuntosPorVictoria : kPuntosPorEmpate;
}

QString Línea(const QString& sangría, const QString& elemento, const QString& valor)
{
    return sangría + '<' + elemento + '>' + valor + "</" + elemento + ">\r\n";
}

QString Cabeza(const TemporadaDeLiga& temporada, const QDateTime& momento)
{
    // LeagueLevelUnitName is the tag by which Caché::EsVálida accepts a standings answer, so it
    // has to be written. What the season does not tell is left as an empty element.
    const std::pair<QString, QString> datos[] = {{"FileName", "leagueDetails.asp"},
                                                 {"Version", "1.1"},
                                                 {"UserID", ""},
                                                 {"FetchedDate", momento.toString(u"yyyy-MM-dd HH:mm:ss")},
                                                 {"ActionType", "view"},
                                                 {"LeagueID", ""},
                                                 {"LeagueName", ""},
                                                 {"LeagueLevel", NivelDeSerie(temporada.serie)},
                                                 {"MaxLevel", ""},
                                                 {"LeagueLevelUnitID", temporada.unidad},
                                                 {"LeagueLevelUnitName", temporada.serie}};
    QString texto;
    for (const auto& [elemento, valor] : datos)
        texto += Línea("\t ", elemento, valor);
    return texto + "\t\r\n";
}

QString Bloque(const RecuentoDeEquipo& equipo, int posición)
{
    // The tag names must match those that LeerPuesto asks for. It does not read Position but
    // counts the blocks, so they have to be written from the top of the table down.
    const std::pair<QString, QString> datos[] = {{"TeamID", QString::number(equipo.id)},
                                                 {"Position", QString::number(posición)},
                                                 {"TeamName", equipo.nombre},
                                                 {"Matches", QString::number(equipo.jugados)},
                                                 {"GoalsFor", QString::number(equipo.aFavor)},
                                                 {"GoalsAgainst", QString::number(equipo.enContra)},
                                                 {"Points", QString::number(equipo.puntos)}};
    QString texto = "\t\t<Team>\r\n";
    for (const auto& [elemento, valor] : datos)
        texto += Línea("\t\t\t", elemento, valor);
    return texto + "\t\t</Team>\r\n\t\r\n";
}

} // namespace

Recuento Recontar(const TemporadaDeLiga& temporada)
{
    Recuento recuento;
    for (int k = 0; const auto& [local, visitante] : temporada.partidos) {
        // The counter moves on for every match, even one with ids or without a result, because the
        // usual order goes by the place in the list.
        const Cruce habitual = CruceHabitual(k++);
        // The two calls swap the sides, so the goals for one are the goals against the other.
        SumarPartido(recuento, local, visitante, habitual.local);
        SumarPartido(recuento, visitante, local, habitual.visitante);
    }
    std::ranges::stable_sort(recuento, {}, [](const RecuentoDeEquipo& equipo) {
        // The sort is ascending, so whatever should be high is negated. With 10 points each, goals
        // of 8-5 give (-10, -3, -8) and come before 6-3 with (-10, -3, -6). Teams equal in all
        // four, such as two without ids, keep their order because the sort is stable.
        return std::tuple(-equipo.puntos, equipo.enContra - equipo.aFavor, -equipo.aFavor, equipo.id);
    });
    return recuento;
}

QString ClasificaciónCalculada(const TemporadaDeLiga& temporada, const QDateTime& momento)
{
    QString texto = "<?xml version=\"1.0\"?>\r\n<HattrickData>\r\n" + Cabeza(temporada, momento);
    for (int posición = 1; const RecuentoDeEquipo& equipo : Recontar(temporada))
        texto += Bloque(equipo, posición++);
    // In UTF-8 like the game's own answers, so that the names are read back as they are.
    return DeAnsi((texto + "</HattrickData>").toUtf8());
}
