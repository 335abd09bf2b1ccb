/*
 * Works out the id of a series from its name by arithmetic, with no question to the game. The
 * groups of a level have ids in a row, so the table keeps only the first for each country, and the
 * language decides which country is meant. A text that is no series name comes back unchanged,
 * while a name that leads nowhere gives an empty id and the slot of a text.
 */
#include "browsers/series.h"

#include "browsers/consulta.h"
#include "shared/busqueda.h"

namespace {

constexpr int kPalabraDePrimera = 67;

struct División {
    int nivel;
    QStringView numeral;
    int grupos;
    /// How many groups have ids that follow on from the first.
    int consecutivos;
    // The id of group 1 in that country, from which the other groups are counted.
    int primeroDeEspaña;
    int primeroDeBrasil;
    int ranuraDeRechazo;
};

constexpr División kPrimera = {1, u"", 1, 1, 3403, 3229, kNoExisteEsaLiga};
// Where the levels join, the ids can be checked against each other: II starts at 3404 and has 4
// groups, so III starts at 3408. The zeros of VII and VIII are never used, since Grupo refuses
// those levels outside Español.
constexpr División kInferiores[] = {
    {2, u"II", 4, 4, 3404, 3230, 68},         {3, u"III", 16, 16, 3408, 3234, 69},
    {4, u"IV", 64, 64, 3424, 3250, 70},       {5, u"V", 256, 238, 5514, 11047, 71},
    {6, u"VI", 1024, 1024, 14319, 52757, 72}, {7, u"VII", 1024, 1024, 38037, 0, 73},
    {8, u"VIII", 1024, 1024, 53802, 0, 446},
};

/// Deeper levels are only known by name in Español.
constexpr int kÚltimoNivelComún = 6;

const División* DivisiónDe(const QString& numeral)
{
    const auto* división = std::ranges::find(kInferiores, QStringView(numeral), &División::numeral);
    return división == std::end(kInferiores) ? nullptr : división;
}

SerieBuscada Grupo(const División& división, int grupo, Idioma idioma)
{
    // This test goes first, so group 300 of level V is refused with the level's own slot, 71,
    // while group 240 exists but has no known id and gets kNoExisteEsaLiga.
    if (grupo < 1 || grupo > división.grupos ||
        (división.nivel > kÚltimoNivelComún && idioma != Idioma::Español))
        return {{}, división.ranuraDeRechazo};
    // English is spoken in no one country, and a guessed id would lead to some unrelated league.
    if (idioma == Idioma::English || grupo > división.consecutivos)
        return {{}, kNoExisteEsaLiga};
    const int primero = idioma == Idioma::Português ? división.primeroDeBrasil : división.primeroDeEspaña;
    // Group 1 is the first id itself, hence the - 1: IV.12 gives 3424 + 12 - 1 = 3435 in Español
    // and 3261 in Português.
    return {QString::number(primero + grupo - 1)};
}

} // namespace

SerieBuscada UnidadDeSerie(const QString& texto, Idioma idioma)
{
    const auto punto = texto.indexOf('.');
    // Below 1 covers both a text without a point and one that begins with it, as neither has a
    // numeral.
    if (punto < 1) {
        const bool esPrimera = texto.toUpper() == Textos(idioma, kPalabraDePrimera);
        return esPrimera ? Grupo(kPrimera, 1, idioma) : SerieBuscada{texto};
    }
    const División* división = DivisiónDe(texto.left(punto).toUpper());
    if (!división)
        return {texto};
    const QString grupo = texto.mid(punto + 1).trimmed();
    // A group that is not made of digits becomes 0, and so does one too large for toInt. Grupo
    // refuses 0 like any other group out of range.
    return Grupo(*división, SonCifras(grupo) ? grupo.toInt() : 0, idioma);
}

QString NivelDeSerie(const QString& nombre)
{
    const auto punto = nombre.indexOf('.');
    // A name without a numeral is taken for the top level whatever it says. III.7 gives 3, and an
    // unknown numeral gives an empty text. The numeral has to be in capitals here.
    const División* división = punto < 1 ? &kPrimera : DivisiónDe(nombre.left(punto));
    return división ? QString::number(división->nivel) : QString();
}
