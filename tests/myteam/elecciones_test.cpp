/*
 * Tests picking a line-up by pressing cells in the players' table, with the settings file as the
 * main witness. A press changes a player's place, the change is saved and the cells and the
 * averages follow. Snapshots and earlier picks are planted before the window loads them. Rows
 * count from 0 in the order of the snapshot's players, while the settings hold player ids, so row
 * 0 often stands for player 1.
 */
#include "platform/archivos.h"
#include "shared/ajustes.h"
#include "tests/myteam/mi_equipo.h"

using testing::ElementsAre;

class Picks : public PruebaDeMiEquipo {
protected:
    static void PlantarElecciones(const QString& líneas)
    {
        // Blanks become line ends, so the picks can be written on one line but none may contain a
        // blank. The snapshot's key is there as in a file the program has written.
        Plantar("Zerlo.ini", ("\r\n[Zerlo] Hrf=x " + líneas).trimmed().replace(' ', "\r\n"));
    }

    /// The settings' lines after the key of the snapshot, parted by blanks.
    static QString Líneas() { return TextoDeAjustes().section(".hrf", 1).simplified(); }

    // Ids run from 1 without gaps, which puts player n in row n - 1.
    static QString Jugadores(int cuántos)
    {
        QString jugadores;
        for (int id = 1; id <= cuántos; ++id)
            jugadores += SecciónDeJugador(id);
        return jugadores;
    }
};

TEST_F(Picks, ACellGoesFromStarterToSubstituteToNothing)
{
    PlantarHrf(1, SecciónDeJugador(12, "for=6") + SecciónDeJugador(123));
    Cargar();
    // Row 1 goes first, so 123 is expected before 12: the lines keep the order of the presses and
    // not that of the table.
    PulsarCelda(1, Celda::ComoMedio);
    PulsarCelda(0, Celda::ComoMedio);
    // Player 12 already has a place in midfield, so the press in another position's column does
    // nothing, and neither does the one on row 5, which has no player.
    PulsarCelda(0, Celda::ComoPortero);
    PulsarCelda(5, Celda::ComoPortero);
    EXPECT_EQ(Líneas(), "MedioTitular=123 MedioTitular=12");
    EXPECT_EQ(Fondo(0, Celda::ComoMedio), color::kVerdeClaro);
    EXPECT_EQ(TextoDe(*logi, "MediaSeleccionada"), "Media Seleccionada= 5.55 | Forma= 7");

    PulsarCelda(0, Celda::ComoMedio);
    EXPECT_EQ(Líneas(), "MedioTitular=123 MedioSuplente=12");
    EXPECT_EQ(Fondo(0, Celda::ComoMedio), color::kNaranja);
    // One press is enough to remove 123, since 12 already holds the substitute's place for
    // midfield.
    PulsarCelda(1, Celda::ComoMedio);
    PulsarCelda(0, Celda::ComoMedio);
    EXPECT_EQ(Líneas(), "");
    EXPECT_EQ(TextoDe(*logi, "MediaSeleccionada"), "Click en estas casillas para alinear");
}

TEST_F(Picks, APickCountsTheFormAsTheCellShowsItAndALoadAsTheSnapshotGivesIt)
{
    // The cell shows the hexadecimal form as it is written. A pick reads the cell as a decimal
    // number and gets 0, while loading reads the snapshot and gets 7.
    PlantarHrf(1, SecciónDeJugador(12, "for=&H7"));
    Cargar();
    ASSERT_EQ(EnTabla(0, Celda::Forma).toString(), "&H7");
    PulsarCelda(0, Celda::ComoPortero);
    EXPECT_TRUE(TextoDe(*logi, "MediaSeleccionada").endsWith("| Forma= 0")) << "no number in decimal";

    Reactivar(*logi);
    EXPECT_TRUE(TextoDe(*logi, "MediaSeleccionada").endsWith("| Forma= 7")) << "the snapshot's own reading";
    // From starter to substitute to nothing. The summary has to return to its opening text
    // although the form was counted in two ways.
    PulsarCelda(0, Celda::ComoPortero);
    PulsarCelda(0, Celda::ComoPortero);
    EXPECT_EQ(Líneas(), "");
    EXPECT_EQ(TextoDe(*logi, "MediaSeleccionada"), "Click en estas casillas para alinear");
}

TEST_F(Picks, TheLimitsHoldPerPositionPerBenchAndInAll)
{
    PlantarHrf(1, Jugadores(16));
    Cargar();
    // The first becomes the starter, the second the substitute, and the third finds both of the
    // keeper's places taken.
    for (int fila = 0; fila < 3; ++fila)
        PulsarCelda(fila, Celda::ComoPortero);
    EXPECT_EQ(Líneas(), "PorteroTitular=1 PorteroSuplente=2");

    // Rows 2 to 11 are players 3 to 12, which makes eleven picks together with the keeper. Player
    // 13 then goes straight to the bench, and 14 leaves no line at all.
    for (int fila = 2; fila < 12; ++fila)
        PulsarCelda(fila, Celda::ComoCentral);
    PulsarCelda(12, Celda::ComoExtremo);
    PulsarCelda(13, Celda::ComoLateral);
    EXPECT_TRUE(Líneas().endsWith("CentralTitular=12 ExtremoSuplente=13")) << Líneas();
}

TEST_F(Picks, CardsAndInjuriesWarnOrRefuse)
{
    // The value of ska decides: with 2 the player is refused, with 0 he is picked after a warning.
    // A single card adds a warning of its own.
    PlantarHrf(1, SecciónDeJugador(1, "ska=2") + SecciónDeJugador(2, "ska=0 warnings=1") +
                      SecciónDeJugador(3, "ska=1 warnings=3"));
    Cargar();
    for (int fila = 0; fila < 3; ++fila)
        PulsarCelda(fila, Celda::ComoMedio);
    EXPECT_EQ(Líneas(), "MedioTitular=2 MedioTitular=3");
    // The messages come in the order of the rows; player 2 causes two of them. Player 3 is picked
    // although his first message is an error, because a question follows it.
    EXPECT_THAT(avisos, ElementsAre(Aviso{"Lesionado por 2 semanas", "No seleccionado...", Icono::Error},
                                    Aviso{"Tiene 1 tarjeta", "Cuidado...", Icono::Advertencia},
                                    Aviso{"Lastimado pero puede jugar", "Cuidado...", Icono::Advertencia},
                                    Aviso{Texto(587) + " (3)", Texto(588) + "...", Icono::Error},
                                    Aviso{Texto(589), Texto(590) + "...", Icono::Pregunta}));
}

TEST_F(Picks, OneStarterIsCaptainAndOneTakerAndTheMarksOutlastHisPlace)
{
    PlantarHrf(1, Jugadores(3));
    PlantarElecciones("MedioTitular=1 MedioTitular=2");
    Cargar();
    // Player 3 comes first but is no starter and gets no mark. Player 1 then takes both marks, and
    // player 2 comes too late for either.
    for (const int fila : {2, 0, 1}) {
        PulsarCelda(fila, Celda::Experiencia);
        PulsarCelda(fila, Celda::BalónParado);
    }
    // Moves the captain to the bench. His new line goes to the end, while both marks stay.
    PulsarCelda(0, Celda::ComoMedio);
    EXPECT_EQ(Líneas(), "MedioTitular=2 Capitán=1 Faltas=1 MedioSuplente=1");
    // A second press takes the mark away even from a substitute, and leaves the captain's mark
    // alone.
    PulsarCelda(0, Celda::BalónParado);
    EXPECT_EQ(Fondo(0, Celda::Experiencia), color::kVerdeClaro);
    EXPECT_EQ(Fondo(0, Celda::BalónParado), color::kBlanco);
}

TEST_F(Picks, OnlyTheNewestSnapshotOrANewPickDropsAbsentPlayers)
{
    PlantarHrf(1, SecciónDeJugador(1));
    // The newest snapshot has no players, and the older one has neither 12 nor 123. Neither may
    // cost them their picks.
    PlantarHrf(2, {});
    const QString líneas = "PorteroTitular=123 MedioTitular=12 Capitán=12";
    PlantarElecciones(líneas);
    Cargar();
    ElegirHrf(1);
    EXPECT_EQ(Líneas(), líneas) << "neither an older snapshot nor one without players says who has left";

    PlantarHrf(3, SecciónDeJugador(1) + SecciónDeJugador(123));
    Cargar(2);
    // Player 12 is missing from the newest snapshot, which does list players, so he loses his
    // place and the captain's mark with it.
    EXPECT_EQ(Líneas(), "PorteroTitular=123");
    // Back to the snapshot with player 1 alone. His pick drops 123, who is absent there, and so
    // finds the keeper's place free.
    ElegirHrf(0);
    PulsarCelda(0, Celda::ComoPortero);
    EXPECT_EQ(Líneas(), "PorteroTitular=1");
}

TEST_F(Picks, APickThatCannotBeSavedIsNotShown)
{
    PlantarHrf(1, Jugadores(1));
    Cargar();
    // A folder in the place of the settings file makes saving fail. The cell must keep its colour,
    // so that the table does not show a pick that was not stored.
    BorrarArchivo("Zerlo.ini");
    CrearCarpeta("Zerlo.ini");
    PulsarCelda(0, Celda::ComoPortero);
    EXPECT_EQ(Fondo(0, Celda::ComoPortero), color::kGrisClaro);
    EXPECT_EQ(avisos.size(), 1U);
}

TEST_F(Picks, ThePitchMovesExtraPlayersIntoFreePlaces)
{
    PlantarHrf(1, Jugadores(12));
    // Three central defenders and three midfielders, one more of each than the pitch has places
    // for.
    PlantarElecciones("MedioTitular=6 MedioTitular=7 MedioTitular=8 PorteroTitular=1 LateralTitular=2 "
                      "CentralTitular=3 CentralTitular=4 CentralTitular=5 ExtremoSuplente=9 Faltas=7");
    Cargar();
    Pulsar(*logi, "Alineación");
    QStringList nombres;
    for (int plaza = 1; plaza <= 18; ++plaza)
        nombres += TextoDe(*logi, Elemento("Jugador", plaza));
    // Players 5 and 8 are the third of their kind and move to places 5 and 6, where the labels
    // name them as extras. Player 7 appears twice: in midfield and, as the taker, in place 18.
    EXPECT_EQ(nombres.join('|'), "J1|J2|J3|J4|J5|J8|J6|J7|||||J9|||||J7");
    EXPECT_EQ(TextoDe(*logi, "PJugador(5)"), "Extra defensor central");
    EXPECT_EQ(TextoDe(*logi, "PJugador(6)"), "Extra medio central");
    // The second press closes the pitch and brings the table back.
    Pulsar(*logi, "Alineación");
    EXPECT_FALSE(Hijo(*logi, "Menú(8)").isVisible());
    EXPECT_TRUE(Tabla().isVisible());
}
