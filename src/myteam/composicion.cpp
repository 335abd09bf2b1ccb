/*
 * Turns the downloaded pages of a team into one HRF snapshot, a text of sections in brackets with
 * a key and its value on each line. ComponerHrf passes a single Escritor through one function per
 * section, and the order of those calls is the order of the sections in the file. Most values are
 * copied from a page tag to a key by lists of pairs; the rest are derived or written as fixed
 * text. GuardarHrf composes the text and saves it under a name made from the time, while
 * HayJugadores tells whether the players page lists anyone.
 */
#include "myteam/composicion.h"

#include "myteam/hrf.h"
#include "myteam/tablas.h"
#include "platform/archivos.h"
#include "platform/codigos.h"
#include "platform/regional.h"
#include "shared/etiquetas.h"
#include "shared/numeros.h"

#include <QHash>

namespace {

// Shared by HayJugadores and the split in EscribirJugadores, so that both agree on where a player
// begins.
const QString kAperturaDeJugador = "<Player>";

/// A key of the snapshot and the tag that gives its value.
using Origen = std::pair<QString, QString>;

// Gathers the snapshot in memory. Sections and keys all pass through Línea, which keeps each to a
// single line with a CRLF at its end.
class Escritor {
public:
    void Sección(const QString& nombre) { Línea('[' + nombre + ']'); }
    void Clave(const QString& clave, const QString& valor) { Línea(clave + '=' + valor); }

    // Writes one key per pair, in the order of the list, with the value that its tag has in the
    // page.
    void Copiar(const QString& página, std::initializer_list<Origen> orígenes)
    {
        for (const auto& [clave, etiqueta] : orígenes)
            Clave(clave, ValorEtiqueta(página, etiqueta));
    }

    // Like Copiar, but for tags that occur more than once in a page: the anchor tells which
    // occurrence is meant.
    void CopiarTras(const QString& página, const QString& ancla, std::initializer_list<Origen> orígenes)
    {
        for (const auto& [clave, etiqueta] : orígenes)
            Clave(clave, ValorEtiquetaEn(página, ancla, etiqueta));
    }

    const QString& Texto() const { return texto_; }

private:
    /// The format has no escapes: a line break from an answer would begin a key or a section of its own.
    void Línea(const QString& línea) { texto_ += ConCrLf(línea).replace("\r\n", " ") + "\r\n"; }

    // The snapshot opens with an empty line, before its first section.
    QString texto_ = "\r\n";
};

QString Disponible(const QString& etiqueta)
{
    // The attribute becomes part of the tag that is searched for. The same tag marked with another
    // value does not match, so its content is not taken for a real one.
    return etiqueta + " Available=\"True\"";
}

QString Nombre(const QString& página, const QString& etiqueta)
{
    // For text that may hold letters beyond ASCII, such as the names of teams and people; figures
    // are copied without this step.
    return DecodeUtf8Text(ValorEtiqueta(página, etiqueta));
}

QString Campo(const QString& jugador, const QString& etiqueta)
{
    // Needs the tag in its bare form, without attributes. It is meant for the text of a single
    // player, as it takes the first match.
    return TextoEntre(jugador, 1, '<' + etiqueta + '>', "</" + etiqueta + '>').Contenido;
}

void EscribirBásicos(Escritor& hrf, const PáginasDelEquipo& páginas)
{
    // Read once because it serves two keys: it is written as the league and also turned into the
    // country.
    const QString liga = ValorEtiqueta(páginas.equipo, "LeagueID");
    hrf.Sección("basics");
    hrf.Clave("application", "hattrick.org");
    // The version loses its dots: "1.50" becomes "150".
    hrf.Clave("appversion", ValorEtiqueta(páginas.jugadores, "Version").remove('.'));
    hrf.Clave("date", ValorEtiqueta(páginas.jugadores, "FetchedDate"));
    // Keys without a source in these pages are still written, with a question mark for their
    // value.
    hrf.Clave("season", "?");
    hrf.Clave("matchround", "?");
    hrf.Clave("teamID", ValorEtiqueta(páginas.equipo, "TeamID"));
    hrf.Clave("teamName", Nombre(páginas.equipo, "TeamName"));
    hrf.Clave("owner", Nombre(páginas.equipo, "Loginname"));
    hrf.Clave("ownerEmail", "?");
    hrf.Clave("ownerICQ", Nombre(páginas.equipo, "ICQ"));
    hrf.Clave("ownerHomepage", Nombre(páginas.equipo, "HomePage"));
    hrf.Clave("countryID", PaísDeLiga(liga));
    hrf.Clave("leagueID", liga);
}

void EscribirLiga(Escritor& hrf, const PáginasDelEquipo& páginas)
{
    hrf.Sección("league");
    hrf.Copiar(páginas.equipo, {{"serie", "LeagueLevelUnitName"}});
    // The league page has a row for each team, so the anchor is the team's own id. Its tags on
    // both sides make it match whole: looking for 12 does not stop at 123 or at 312.
    hrf.CopiarTras(páginas.liga, "TeamID>" + ValorEtiqueta(páginas.equipo, "TeamID") + "</TeamID",
                   {{"spelade", "Matches"},
                    {"gjorda", "GoalsFor"},
                    {"inslappta", "GoalsAgainst"},
                    {"poang", "Points"},
                    {"placering", "Position"}});
}

void EscribirClub(Escritor& hrf, const PáginasDelEquipo& páginas)
{
    // This one section draws on three pages: the staff comes from the club page, the size of the
    // fan club from the economy page and the streaks from the team page.
    hrf.Sección("club");
    hrf.Copiar(páginas.club, {{"mvTranare", "KeeperTrainers"},
                              {"hjTranare", "AssistantTrainers"},
                              {"psykolog", "Psychologists"},
                              {"presstalesman", "PressSpokesmen"},
                              {"ekonom", "Economists"},
                              {"massor", "Physiotherapists"},
                              {"lakare", "Doctors"},
                              {"juniorverksamhet", "YouthLevel"}});
    hrf.Copiar(páginas.economía, {{"fanclub", "FanClubSize"}});
    hrf.Copiar(páginas.equipo, {{"undefeated", Disponible("NumberOfUndefeated")},
                                {"victories", Disponible("NumberOfVictories")}});
}

void EscribirEquipo(Escritor& hrf, const QString& entrenamiento)
{
    hrf.Sección("team");
    hrf.Copiar(entrenamiento, {{"trLevel", "TrainingLevel"}, {"trTypeValue", "TrainingType"}});
    // The type of training is written twice, as the page's number in trTypeValue and as its name
    // here.
    hrf.Clave("trType", NombreEntrenamiento(ValorEtiqueta(entrenamiento, "TrainingType")));
    hrf.Copiar(entrenamiento,
               {{"StaminaTrainingPart", "StaminaTrainingPart"}, {"stamningValue", Disponible("Morale")}});
    // Morale and confidence go out as numbers under the keys that end in Value; their counterparts
    // in words get only a question mark.
    hrf.Clave("stamning", "?");
    hrf.Copiar(entrenamiento, {{"sjalvfortroendeValue", Disponible("SelfConfidence")}});
    hrf.Clave("sjalvfortroende", "?");
    // Each formation gives one key by joining names: "433" copies Experience433 to exper433.
    for (const QString formación : {"433", "451", "352", "532", "343", "541"})
        hrf.Copiar(entrenamiento, {{"exper" + formación, "Experience" + formación}});
}

// Only the trainer is filled in. The other keys are written with nothing after the equals sign, so
// that the section still has its full set.
void EscribirAlineación(Escritor& hrf, const QString& entrenador)
{
    hrf.Sección("lineup");
    hrf.Clave("trainer", entrenador);
    for (const char* clave :
         {"installning",    "keeper",         "rightBack",   "insideBack1",    "insideBack2",
          "leftBack",       "rightWinger",    "insideMid1",  "insideMid2",     "leftWinger",
          "forward1",       "forward2",       "substBack",   "substInsideMid", "substWinger",
          "substKeeper",    "substForward",   "captain",     "kicker1",        "behRightBack",
          "behInsideBack1", "behInsideBack2", "behLeftBack", "behRightWinger", "behInsideMid1",
          "behInsideMid2",  "behLeftWinger",  "behForward1", "behForward2"})
        hrf.Clave(clave, {});
}

// The left name of each pair is the key in the snapshot, the right one the tag in the page. Keys
// go out exactly as spelled here, and their capitals are not uniform: IncomeSponsorer starts with
// one, incomePublik does not. The group that begins with "last" repeats the same items from the
// tags for the previous week.
void EscribirEconomía(Escritor& hrf, const QString& economía)
{
    hrf.Sección("economy");
    hrf.Copiar(economía, {{"supporters", Disponible("SupportersPopularity")},
                          {"sponsors", Disponible("SponsorsPopularity")},
                          {"cash", "Cash"},
                          {"IncomeSponsorer", "IncomeSponsors"},
                          {"incomePublik", "IncomeSpectators"},
                          {"incomeFinansiella", "IncomeFinancial"},
                          {"incomeTillfalliga", "IncomeTemporary"},
                          {"incomeSumma", "IncomeSum"},
                          {"costsSpelare", "CostsPlayers"},
                          {"costsPersonal", "CostsStaff"},
                          {"costsArena", "CostsArena"},
                          {"costsJuniorverksamhet", "CostsYouth"},
                          {"costsRantor", "CostsFinancial"},
                          {"costsTillfalliga", "CostsTemporary"},
                          {"costsSumma", "CostsSum"},
                          {"total", "ExpectedWeeksTotal"},
                          {"lastIncomeSponsorer", "LastIncomeSponsors"},
                          {"lastIncomePublik", "LastIncomeSpectators"},
                          {"lastIncomeFinansiella", "LastIncomeFinancial"},
                          {"lastIncomeTillfalliga", "LastIncomeTemporary"},
                          {"lastIncomeSumma", "LastIncomeSum"},
                          {"lastCostsSpelare", "LastCostsPlayers"},
                          {"lastCostsPersonal", "LastCostsStaff"},
                          {"lastCostsArena", "LastCostsArena"},
                          {"lastCostsJuniorverksamhet", "LastCostsYouth"},
                          {"lastCostsRantor", "LastCostsFinancial"},
                          {"lastCostsTillfalliga", "LastCostsTemporary"},
                          {"lastCostsSumma", "LastCostsSum"},
                          {"lastTotal", "LastWeeksTotal"}});
}

void EscribirEstadio(Escritor& hrf, const QString& estadio)
{
    // Used in two ways below: as the anchor for the seats being built, and as a tag whose mere
    // presence shows that building is under way.
    const QString ampliación = Disponible("ExpandedCapacity");
    hrf.Sección("arena");
    hrf.Clave("arenaname", Nombre(estadio, "ArenaName"));
    hrf.Copiar(estadio, {{"antalStaplats", "Terraces"},
                         {"antalSitt", "Basic"},
                         {"antalTak", "Roof"},
                         {"antalVIP", "VIP"},
                         {"seatTotal", "Total"}});
    // The same tags as above, now tied to the expansion. Without the anchor these keys would
    // repeat the present seats.
    hrf.CopiarTras(estadio, ampliación,
                   {{"expandingStaplats", "Terraces"},
                    {"expandingSitt", "Basic"},
                    {"expandingTak", "Roof"},
                    {"expandingVIP", "VIP"}});
    // Only the presence of the tag counts, not its content: found gives "1", not found gives "0".
    hrf.Clave("isExpanding", ValorEtiqueta(estadio, ampliación) == kNoEncontrado ? "0" : "1");
}

/// The stars of the last match by player id. Of a player listed twice, the first entry counts.
QHash<QString, double> LeerEstrellas(const QString& alineación)
{
    QHash<QString, double> estrellas;
    for (const QString& jugador : Elementos(alineación, "Player")) {
        // The rating is stored as the number at the start of the field.
        if (const QString id = Campo(jugador, "PlayerID"); !estrellas.contains(id))
            estrellas.insert(id, NúmeroInicial(Campo(jugador, "RatingStars")));
    }
    return estrellas;
}

void EscribirJugadores(Escritor& hrf, const PáginasDelEquipo& páginas, const QString& entrenador)
{
    // The keys of each player beside their tags, in the order in which they are written. The four
    // keys that end in Label receive the player's id, not a word. Fields that need more than a
    // copy, such as the name, the trainer's data and the rating, are handled in the loop below.
    constexpr std::pair<const char*, const char*> kCampos[] = {{"ald", "Age"},
                                                               {"al2", "AgeDays"},
                                                               {"ska", "InjuryLevel"},
                                                               {"for", "PlayerForm"},
                                                               {"uth", "StaminaSkill"},
                                                               {"spe", "PlaymakerSkill"},
                                                               {"mal", "ScorerSkill"},
                                                               {"fra", "PassingSkill"},
                                                               {"ytt", "WingerSkill"},
                                                               {"fas", "SetPiecesSkill"},
                                                               {"bac", "DefenderSkill"},
                                                               {"mlv", "KeeperSkill"},
                                                               {"rut", "Experience"},
                                                               {"led", "Leadership"},
                                                               {"sal", "Salary"},
                                                               {"mkt", "TSI"},
                                                               {"gev", "CareerGoals"},
                                                               {"gtl", "LeagueGoals"},
                                                               {"gtc", "CupGoals"},
                                                               {"gtt", "FriendliesGoals"},
                                                               {"hat", "CareerHattricks"},
                                                               {"CountryID", "CountryID"},
                                                               {"warnings", "Cards"},
                                                               {"speciality", "Specialty"},
                                                               {"specialityLabel", "PlayerID"},
                                                               {"gentleness", "Agreeability"},
                                                               {"gentlenessLabel", "PlayerID"},
                                                               {"honesty", "Honesty"},
                                                               {"honestyLabel", "PlayerID"},
                                                               {"Aggressiveness", "Aggressiveness"},
                                                               {"AggressivenessLabel", "PlayerID"}};

    const auto estrellas = LeerEstrellas(páginas.alineación);
    // What comes before the first opening tag is no player, so the first piece is dropped. A page
    // without players gives a single piece and the loop does not run.
    for (const QString& trozo : páginas.jugadores.split(kAperturaDeJugador).mid(1)) {
        // Cuts off what follows the closing tag, above all the rest of the page after the last
        // player. If there is no closing tag, indexOf gives -1 and left then keeps the whole
        // piece.
        const QString jugador = trozo.left(trozo.indexOf("</Player>"));
        const QString id = Campo(jugador, "PlayerID");
        // A missing id reads as kNoEncontrado. If the trainer's id were missing too, the two would
        // compare equal and the player would pass for the trainer; the stars of entries without an
        // id would be found in the same way.
        const bool conId = id != kNoEncontrado;
        hrf.Sección("player" + id);
        hrf.Clave("name", DecodeUtf8Text(Campo(jugador, "PlayerName")));
        for (const auto& [clave, etiqueta] : kCampos)
            hrf.Clave(clave, Campo(jugador, etiqueta));
        // Here key and tag have the same name. Every player gets both keys, but only the trainer's
        // have a value.
        for (const char* clave : {"TrainerType", "TrainerSkill"})
            hrf.Clave(clave, conId && id == entrenador ? Campo(jugador, clave) : QString());
        // Doubling turns half stars into whole numbers: 3.5 stars are written as 7. A player who
        // is not in the last match has no entry, and value() then gives 0.
        hrf.Clave("rating", ConPunto(conId ? 2 * estrellas.value(id) : 0.0));
    }
}

} // namespace

bool HayJugadores(const PáginasDelEquipo& páginas)
{
    // Looks for the opening tag alone, so a single player is enough.
    return páginas.jugadores.contains(kAperturaDeJugador);
}

QString ComponerHrf(const PáginasDelEquipo& páginas)
{
    // Read once from the training page and used twice: it fills the lineup section and picks out
    // the trainer among the players.
    const QString entrenador = ValorEtiqueta(páginas.entrenamiento, "TrainerID");
    Escritor hrf;
    EscribirBásicos(hrf, páginas);
    EscribirLiga(hrf, páginas);
    EscribirClub(hrf, páginas);
    EscribirEquipo(hrf, páginas.entrenamiento);
    EscribirAlineación(hrf, entrenador);
    EscribirEconomía(hrf, páginas.economía);
    EscribirEstadio(hrf, páginas.estadio);
    EscribirJugadores(hrf, páginas, entrenador);
    return hrf.Texto();
}

// Returns the name of the file without its folder, or an empty string when it could not be saved.
QString GuardarHrf(const PáginasDelEquipo& páginas, const QDateTime& momento)
{
    // The parts run from the year down to the second with fixed widths, so the names sort by time.
    // Two snapshots within the same second would get the same name.
    const QString nombre = momento.toString(u"yyyy_MM_dd_HH_mm_ss") + ".hrf";
    // Comes before the save, which needs the folder to be there.
    CrearCarpeta(kCarpetaHrf);
    return GuardarArchivo(ComponerHrf(páginas), kCarpetaHrf + '/' + nombre) ? nombre : QString();
}
