/*
 * Tests how the downloaded pages of a team are composed into one snapshot text. Small hand-made
 * pages isolate single rules, and a generated week covers the full set. Most tests encode the text
 * and read it back with the snapshot parser, so they see the values a later reader would get; the
 * first one compares the text itself, key by key. The recurring concern is that a value must come
 * from the right element, or else be marked as missing.
 */
#include "myteam/composicion.h"

#include "myteam/hrf.h"
#include "myteam/tablas.h"
#include "platform/codigos.h"
#include "standin/siembra.h"
#include "tests/soporte/prueba.h"

using Composition = Prueba;

namespace {

// Goes through the ANSI encoding because the parser takes encoded bytes.
Hrf Componer(const PáginasDelEquipo& páginas)
{
    return Hrf(AAnsi(ComponerHrf(páginas)));
}

} // namespace

TEST_F(Composition, WritesEveryKeyInItsPlaceWithItsMarker)
{
    PáginasDelEquipo páginas;
    // With this version and one bare player, nearly every key falls back to its form for a missing
    // value. The version loses its dots and becomes 142.
    páginas.jugadores = "<Version>1.4.2</Version><Player>\r\n<PlayerID>7</PlayerID></Player>";
    // A blank stands for CR LF and "~" for the marker of a missing value.
    const QString esperado =
        " [basics] application=hattrick.org appversion=142 date~ season=? matchround=? teamID~ teamName=?? "
        "owner=?? ownerEmail=? ownerICQ=?? ownerHomepage=?? countryID= leagueID~ "
        "[league] serie~ spelade= gjorda= inslappta= poang= placering= "
        "[club] mvTranare~ hjTranare~ psykolog~ presstalesman~ ekonom~ massor~ lakare~ juniorverksamhet~ "
        "fanclub~ undefeated~ victories~ "
        "[team] trLevel~ trTypeValue~ trType~ StaminaTrainingPart~ stamningValue~ stamning=? "
        "sjalvfortroendeValue~ sjalvfortroende=? exper433~ exper451~ exper352~ exper532~ exper343~ exper541~ "
        "[lineup] trainer~ installning= keeper= rightBack= insideBack1= insideBack2= leftBack= rightWinger= "
        "insideMid1= insideMid2= leftWinger= forward1= forward2= substBack= substInsideMid= substWinger= "
        "substKeeper= substForward= captain= kicker1= behRightBack= behInsideBack1= behInsideBack2= "
        "behLeftBack= behRightWinger= behInsideMid1= behInsideMid2= behLeftWinger= behForward1= behForward2= "
        "[economy] supporters~ sponsors~ cash~ IncomeSponsorer~ incomePublik~ incomeFinansiella~ "
        "incomeTillfalliga~ incomeSumma~ costsSpelare~ costsPersonal~ costsArena~ costsJuniorverksamhet~ "
        "costsRantor~ costsTillfalliga~ costsSumma~ total~ lastIncomeSponsorer~ lastIncomePublik~ "
        "lastIncomeFinansiella~ lastIncomeTillfalliga~ lastIncomeSumma~ lastCostsSpelare~ lastCostsPersonal~ "
        "lastCostsArena~ lastCostsJuniorverksamhet~ lastCostsRantor~ lastCostsTillfalliga~ lastCostsSumma~ "
        "lastTotal~ "
        "[arena] arenaname=?? antalStaplats~ antalSitt~ antalTak~ antalVIP~ seatTotal~ expandingStaplats= "
        "expandingSitt= expandingTak= expandingVIP= isExpanding=0 "
        "[player7] name=?? ald~ al2~ ska~ for~ uth~ spe~ mal~ fra~ ytt~ fas~ bac~ mlv~ rut~ led~ sal~ mkt~ "
        "gev~ "
        "gtl~ gtc~ gtt~ hat~ CountryID~ warnings~ speciality~ specialityLabel=7 gentleness~ "
        "gentlenessLabel=7 "
        "honesty~ honestyLabel=7 Aggressiveness~ AggressivenessLabel=7 TrainerType= TrainerSkill= rating=0 ";
    // The expected text gets its line ends first, so none of its values may contain a blank.
    // Taking the result to ANSI and back shows that the markers survive the encoding.
    EXPECT_EQ(DeAnsi(AAnsi(ComponerHrf(páginas))),
              QString(esperado).replace(' ', "\r\n").replace('~', "=¿?"));
}

TEST_F(Composition, WholePagesLeaveNothingMissingWhateverTheirLineEnds)
{
    PáginasDelEquipo páginas = sustituto::PáginasDeLaSemana(sustituto::kInicioDePrueba, 15);
    const QString texto = ComponerHrf(páginas);
    EXPECT_FALSE(texto.contains("¿?"));
    EXPECT_TRUE(texto.contains("teamName=Atlético Peñalba\r\n"));
    EXPECT_TRUE(texto.contains("countryID=35\r\n"));
    EXPECT_TRUE(texto.contains("isExpanding=1\r\n"));
    // One player alone may carry the trainer's type, even though the page lists the whole team.
    EXPECT_EQ(texto.count("TrainerType=2"), 1);

    // Each entry pairs a file name with a pointer to the member that holds its page. Without the
    // CRs the pages end their lines in LF alone and must still give the same text.
    for (const auto& [archivo, página] : kPáginasDelEquipo)
        (páginas.*página).remove('\r');
    EXPECT_EQ(ComponerHrf(páginas), texto);
}

TEST_F(Composition, APlayerGetsNothingFromAnother)
{
    PáginasDelEquipo páginas;
    // The ids are chosen to be confused: 12 is the beginning of 123. Player 12 has no cards, while
    // the one after him has 2.
    páginas.jugadores =
        "<Player><PlayerID>12</PlayerID><TrainerType>1</TrainerType></Player>"
        "<Player><PlayerID>123</PlayerID><Cards>2</Cards><TrainerType>0</TrainerType></Player>"
        "<Player><PlayerID>5</PlayerID></Player>";
    // Makes 123 the trainer, so the type given for player 12 must not show up.
    páginas.entrenamiento = "<TrainerID>123</TrainerID>";
    // Player 5 has no stars and stands right before one who does. His rating must be 0, not the 7
    // that 3.5 stars make when doubled.
    páginas.alineación = "<Player><PlayerID>5</PlayerID></Player>"
                         "<Player><PlayerID>123</PlayerID><RatingStars>3.5</RatingStars></Player>";
    const Hrf hrf = Componer(páginas);
    // Puts a player's three values side by side: cards, trainer type and rating.
    const auto claves = [&](const QString& id) {
        const SecciónHrf jugador = hrf.SecciónDeJugador(id);
        return jugador["warnings"] + '|' + jugador["TrainerType"] + '|' + jugador["rating"];
    };
    EXPECT_EQ(claves("12"), "¿?||0");
    EXPECT_EQ(claves("123"), "2|0|7");
    EXPECT_EQ(claves("5"), "¿?||0");
}

TEST_F(Composition, AnchoredValuesComeFromTheOwnTeamAndTheExpansionOnly)
{
    PáginasDelEquipo páginas;
    // The victories carry a number but are declared unavailable, so the marker is expected instead
    // of 4.
    páginas.equipo = "<TeamID>321</TeamID><NumberOfVictories Available=\"False\">4</NumberOfVictories>";
    // The first team's id, 3210, begins with the own id, 321. A search for the bare digits would
    // stop there and take its 9 matches.
    páginas.liga = "<Team><TeamID>3210</TeamID><Matches>9</Matches><Points>1</Points></Team>"
                   "<Team><TeamID>321</TeamID><Position>2</Position><Matches>5</Matches><GoalsFor>8"
                   "</GoalsFor><GoalsAgainst>3</GoalsAgainst></Team><Team><Points>31</Points></Team>";
    // Current and expanded capacity use the same element names. The 900 and 90 belong to the seats
    // in use, the 100 and 10 to the expansion.
    páginas.estadio = "<CurrentCapacity><Terraces>900</Terraces><Basic>90</Basic></CurrentCapacity>"
                      "<ExpandedCapacity Available=\"True\"><Terraces>100</Terraces><Basic>10</Basic>"
                      "<Roof>0</Roof><VIP>5</VIP></ExpandedCapacity>";
    const Hrf hrf = Componer(páginas);
    const auto valores = [&](const QString& sección, std::initializer_list<const char*> claves) {
        QStringList textos;
        for (const char* clave : claves)
            textos += hrf.Sección(sección)[clave];
        return textos.join(' ');
    };
    EXPECT_EQ(valores("league", {"spelade", "gjorda", "inslappta", "poang", "placering"}), "5 8 3 31 2");
    EXPECT_EQ(valores("arena", {"antalStaplats", "antalSitt", "expandingStaplats", "expandingSitt",
                                "expandingTak", "expandingVIP", "isExpanding"}),
              "900 90 100 10 0 5 1");
    EXPECT_EQ(valores("club", {"victories"}), "¿?");

    // 32 begins both ids in the table but equals neither, so there is no team to take points from
    // and the key stays blank.
    páginas.equipo = "<TeamID>32</TeamID>";
    EXPECT_EQ(Componer(páginas).Sección("league")["poang"], "");
}

TEST_F(Composition, NoAnswerCanAddKeysOrSections)
{
    PáginasDelEquipo páginas;
    // A line end in a value would start a new line of the snapshot, and what follows it could pass
    // for a section or a key. Both the plain line end and the one written as a character reference
    // become a single blank.
    páginas.equipo = "<TeamName>A\r\n[player1]&#10;countryID=9</TeamName>";
    const Hrf hrf = Componer(páginas);
    EXPECT_EQ(hrf.Sección("basics")["teamName"], "A [player1] countryID=9");
    EXPECT_EQ(hrf.Sección("basics")["countryID"], "");
    // The bracketed name inside the value must not be read as the start of a player's section.
    EXPECT_TRUE(hrf.Jugadores(50).empty());
}

TEST_F(Composition, TranslatesLeagueAndTrainingByExactText)
{
    EXPECT_EQ(PaísDeLiga("16"), "22");
    EXPECT_EQ(PaísDeLiga("121"), "86");
    // Joining the two results checks at once that both are empty. "10" and "01" must not be
    // matched through part of another number.
    EXPECT_EQ(PaísDeLiga("10") + PaísDeLiga("01"), "");
    // An unknown training gives the marker of a missing value, an unknown league an empty text.
    EXPECT_EQ(NombreEntrenamiento("13"), "¿?");
    IdiomaActual = Idioma::English;
    EXPECT_EQ(NombreEntrenamiento("10"), "Through passes");
}
