/*
 * Checks the players' table from the stored keys to the cell on the screen: ratings and money read
 * straight from a row, then texts, tooltips, colours, totals, order and scrolling seen in the
 * window. Marks come from comparing players by id with the last snapshot shown that had any, so
 * the order of the choices decides what a test expects. The sort column is kept as a setting that
 * outlives the window, and some tests write it first.
 */
#include "myteam/orden.h"
#include "platform/codigos.h"
#include "platform/regional.h"
#include "shared/ajustes.h"
#include "tests/myteam/mi_equipo.h"

#include <QApplication>
#include <QWheelEvent>

using PlayerTable = PruebaDeMiEquipo;
using testing::ElementsAre;

TEST_F(PlayerTable, RatesEachPositionAndStatesTheBestAgainstItsMaximum)
{
    // The expected text lists the ratings in the order of kPosiciones, then the best one over its
    // maximum. The percentage is taken before rounding, so 7/8.2 reads 85.2 and not 85.4, and it
    // may pass 100. Equal ratings go to the first position, text in place of a number counts as 0,
    // and 0/0 gives 0%. A TrainerType that is filled, even with ¿?, makes a coach.
    const std::pair<const char*, const char*> casos[] = {
        {"for=6 uth=7 spe=8 mal=5 fra=6 ytt=4 bac=7 mlv=1 rut=5", "1.4 5.9 6.6 7 6 5.2 Medio 7/8.2=85.2%"},
        {"", "5 5 5.3 5.9 5.6 5.3 Medio 5.9/5.9=100%"},
        {"for=7 uth=9 spe=3 mal=12 fra=6 ytt=4 bac=3 mlv=1 rut=6",
         "1.6 3.7 4 5.4 5.2 10.5 Delantero 10.5/11.1=95%"},
        {"uth=9 spe=10 mal=3 fra=8 ytt=5 fas=4 bac=9 mlv=1 rut=3",
         "1.3 8.1 9.3 9.7 8.3 4.9 Medio 9.7/9.4=103.6%"},
        {"uth=5", "5 5 5 5 5 5 Portero 5/5=100%"},
        {"uth=0 spe=x mal=0 fra=0 ytt=0 bac=0 mlv=0", "0 0 0 0 0 0 Portero 0/0=0%"},
        {"TrainerType=¿?", "5 5 5.3 5.9 5.6 5.3 <ENTRENADOR>"},
        {"TrainerType=2", "5 5 5.3 5.9 5.6 5.3 <ENTRENADOR>"}};
    for (const auto& [cambios, esperado] : casos) {
        const FilaJugador fila = LeerJugadores(Hrf(SecciónDeJugador(1, cambios).toLatin1())).at(0);
        QStringList celdas;
        for (const Posición posición : kPosiciones)
            celdas += fila[CeldaDe(posición)];
        EXPECT_EQ(celdas.join(' ') + ' ' + fila[Celda::MejorPosición], esperado);
    }
}

TEST_F(PlayerTable, TotalsTheSquad)
{
    // The third player lacks most keys on purpose. The mean age is 75/3 = 25 years and 110/3 = 36
    // days, cut; the salaries are 1200 + 100, as 99.5 rounds up; ratings 7 and 8 make 15 half
    // stars.
    PlantarHrf(1, SecciónDeJugador(1, "rating=7 sal=12000") +
                      SecciónDeJugador(2, "ald=25 al2=100 rating=8 sal=995") +
                      "[player3]\nald=30\nfor=8\nmlv=5\nrut=1\n");
    Cargar();
    EXPECT_EQ(TextoDe(*logi, "Menú7"), "Mis 3 jugadores [al 100%]");
    EXPECT_EQ(TextoDe(*logi, "Edades"), "25···36");
    EXPECT_EQ(TextoDe(*logi, "Salarios"), "1.300");
    EXPECT_EQ(TextoDe(*logi, "Valores"), "2.000");
    EXPECT_EQ(TextoDe(*logi, "Estrellas"), "7½");
    EXPECT_EQ(EnTabla(2, Celda::Edad), "30");
    EXPECT_EQ(EnTabla(2, Celda::Salario), "¿?");
    EXPECT_EQ(EnTabla(2, Celda::MejorPosición), "Portero 5/5=100%") << "no coach without the key";

    PlantarHrf(2, {});
    Cargar(1);
    EXPECT_EQ(TextoDe(*logi, "Menú7"), "Jugadores:");
    for (const char* total : {"Salarios", "Valores", "Estrellas"})
        EXPECT_EQ(TextoDe(*logi, total), "0") << total;
}

TEST_F(PlayerTable, KeepsStoredMoneyInEurosAndConvertsItExactlyElsewhere)
{
    // The row holds amounts before the division by ten made for display. In euros the text stays
    // as stored, leading zero and decimals included. English divides by 1.5, so 1234.5 gives 823
    // and -7 gives -4, cut towards zero. Portuguese doubles, and the long number shows that no
    // digit is lost.
    const struct {
        Idioma idioma;
        const char *salario, *esperado;
    } casos[] = {
        {Idioma::Español, "01234.5", "01234.5"}, {Idioma::Galego, "¿?", "¿?"},
        {Idioma::English, "1234.5", "823"},      {Idioma::English, "-7", "-4"},
        {Idioma::Português, "1234.5", "2469"},   {Idioma::Português, "9000000000001", "18000000000002"}};
    for (const auto& [idioma, salario, esperado] : casos) {
        IdiomaActual = idioma;
        const QString sección = SecciónDeJugador(1, QString("sal=") + salario + " mkt=" + salario);
        const FilaJugador fila = LeerJugadores(Hrf(AAnsi(sección))).at(0);
        EXPECT_EQ(fila[Celda::Salario], esperado) << salario;
        EXPECT_EQ(fila[Celda::Tsi], salario) << "the TSI is no money";
    }
}

TEST_F(PlayerTable, ShowsTheTsiAsStoredInEveryLanguage)
{
    PlantarHrf(1, SecciónDeJugador(1, "mkt=1020") + SecciónDeJugador(2, "mkt=980"));
    for (const Idioma idioma : kTodosLosIdiomas) {
        IdiomaActual = idioma;
        // With no snapshot stored as the one shown, the window shows its first and compares it with nothing.
        GuardarAjuste(kClaveHrf, "");
        Cargar();
        const std::string idiomaMostrado = Textos(idioma, 0).toStdString();
        EXPECT_EQ(EnTabla(0, Celda::Tsi), ConMiles(1020)) << idiomaMostrado;
        EXPECT_EQ(EnTabla(0, Celda::Tsi, Qt::ToolTipRole), ConMiles(1020) + " TSI") << "it names no currency";
        EXPECT_EQ(TextoDe(*logi, "Valores"), ConMiles(2000)) << idiomaMostrado;
        EXPECT_EQ(EnTabla(0, Celda::Salario, Qt::ToolTipRole),
                  EnTabla(0, Celda::Salario).toString() + ' ' + Textos(idioma, 569))
            << "a salary is money";
    }

    // Converted like money, the difference would read -13 in English; the TSI keeps its -20.
    PlantarHrf(2, SecciónDeJugador(1, "mkt=1000") + SecciónDeJugador(2, "mkt=980"));
    IdiomaActual = Idioma::English;
    Cargar();
    ElegirHrf(1);
    EXPECT_EQ(EnTabla(0, Celda::Tsi), ConMiles(1000));
    EXPECT_EQ(EnTabla(0, Celda::Tsi, Qt::ToolTipRole), "-20");
    EXPECT_EQ(EnTabla(0, Celda::Tsi, Qt::ForegroundRole).value<QColor>(), color::kRojo);
}

TEST_F(PlayerTable, CellsExplainThemselves)
{
    // Each case becomes the player on the row of the same number. The club's country is 35, so
    // CountryID 1 makes a foreigner. In ska, -1 means no injury, while 0 is one that still allows
    // play.
    const struct {
        const char* cambios;
        Celda celda;
        const char *texto, *pista;
        QColor fondo;
    } casos[] = {
        {"for=7", Celda::Forma, "7", "bueno (de 0 a 20) no sabe ... divino", color::kBlanco},
        {"", Celda::Edad, "20···10", "20···10 años···días", color::kGrisClaro},
        {"", Celda::Lesión, "", "", color::kGrisClaro},
        {"ska=0", Celda::Lesión, "0", "Lastimado pero puede jugar", color::kAmarillo},
        {"ska=NOT_AVAILABLE", Celda::Lesión, "?", "Lesionado por ? semanas", color::kRojo},
        {"gentleness=4 led=7", Celda::Liderazgo, "7",
         "bueno (de 1 a 7) desastroso | horrible | pobre | débil | insuficiente | aceptable | bueno [Payaso]",
         color::kCian},
        {"sal=12345", Celda::Salario, "1.235", "1.235 €uros/semana", color::kGrisClaro},
        {"CountryID=1", Celda::Salario, "1.200",
         "1.200 €uros/semana (incluye 20% de bono por ser extranjero)", color::kMagenta},
        {"", Celda::Tsi, "1.000", "1.000 TSI", color::kGrisClaro},
        {"gtc=1", Celda::GolesDeCopa, "1", "1 gol", color::kGrisClaro},
        {"warnings=2", Celda::Tarjetas, "2", "2 amonestaciones", color::kAmarillo},
        {"warnings=3", Celda::Tarjetas, "3", "3 amonestaciones", color::kRojo},
        {"rating=1", Celda::Estrellas, "½", "½ Estrella", color::kGrisClaro},
        {"rating=3", Celda::Estrellas, "1½", "1½ estrellas", color::kGrisClaro},
        {"TrainerType=0", Celda::MejorPosición, "<ENTRENADOR>", "", color::kCian}};
    QString jugadores;
    for (int id = 0; const auto& caso : casos)
        jugadores += SecciónDeJugador(++id, caso.cambios).replace('_', ' ');
    PlantarHrf(1, jugadores);
    Cargar();
    for (int fila = 0; const auto& [cambios, celda, texto, pista, fondo] : casos) {
        EXPECT_EQ(EnTabla(fila, celda).toString(), texto) << cambios;
        EXPECT_EQ(EnTabla(fila, celda, Qt::ToolTipRole).toString(), pista);
        // The row moves on inside this check, so it has to stay the last of the three.
        EXPECT_EQ(Fondo(fila++, celda), fondo) << cambios;
    }
}

TEST_F(PlayerTable, MarksWhatChangedSinceTheSnapshotShownBefore)
{
    const QColor verde(0, 192, 0);
    // The sign in a tooltip tells gain from loss, not the direction of the number: a year older is
    // -1, a rise of 500 in sal is -50, and one card fewer is +1. An injury going from -1 to 2 is
    // -3. Ratings count half stars, so 5 to 0 is -2½.
    const struct {
        const char *antes, *ahora;
        Celda celda;
        const char *texto, *pista;
        QColor tinta;
    } casos[] = {{"", "", Celda::Forma, "8", "", color::kNegro},
                 {"for=5", "for=6", Celda::Forma, "6", "+1", verde},
                 {"uth=6", "", Celda::ComoCentral, "5.3", "+0.2", verde},
                 {"ald=21", "ald=22", Celda::Edad, "22···10", "-1", color::kRojo},
                 {"", "ska=2", Celda::Lesión, "2", "-3", color::kNaranja},
                 {"warnings=1", "", Celda::Tarjetas, "Ok", "+1", verde},
                 {"", "sal=12500", Celda::Salario, "1.250", "-50", color::kRojo},
                 {"rating=5", "", Celda::Estrellas, "X", "-2½", color::kRojo},
                 {"rating=3", "rating=2", Celda::Estrellas, "1", "-½", color::kRojo},
                 {"gtc=3", "", Celda::GolesDeCopa, "X", "-3", color::kRojo}};
    QString primera, segunda;
    for (int id = 0; const auto& caso : casos) {
        // Prepending reverses the order of the first snapshot, so a match by row instead of by id
        // would fail.
        primera.prepend(SecciónDeJugador(++id, caso.antes));
        segunda += SecciónDeJugador(id, caso.ahora);
    }
    PlantarHrf(1, primera);
    // Player 99 is only in the second snapshot, and so counts as new.
    PlantarHrf(2, segunda + SecciónDeJugador(99));
    Cargar();
    ElegirHrf(1);
    // The marks must survive an activation that changes no snapshot.
    Reactivar(*logi);
    for (int fila = 0; const auto& [antes, ahora, celda, texto, pista, tinta] : casos) {
        EXPECT_EQ(EnTabla(fila, celda).toString(), texto) << ahora;
        EXPECT_EQ(EnTabla(fila, celda, Qt::ToolTipRole).toString(), pista);
        EXPECT_EQ(EnTabla(fila++, celda, Qt::ForegroundRole).value<QColor>(), tinta) << pista;
    }
    // Both sides are compared in the same currency: 1200 against 1200 stays unmarked, and the rise
    // of 50 becomes 100.
    IdiomaActual = Idioma::Português;
    Reactivar(*logi);
    EXPECT_EQ(EnTabla(0, Celda::Salario, Qt::ToolTipRole), "") << "another currency is no change";
    EXPECT_EQ(EnTabla(6, Celda::Salario, Qt::ToolTipRole), "-100");

    const int nuevo = std::size(casos);
    EXPECT_EQ(EnTabla(nuevo, Celda::Nombre, Qt::ForegroundRole), color::kMagenta);
    // Choosing the snapshot already on show makes it its own base, which clears the marks, the
    // colour of the new player and the panel.
    PulsarCelda(1, Celda::Nombre);
    ElegirHrf(1);
    for (int fila = 0; const auto& caso : casos) {
        EXPECT_EQ(EnTabla(fila, caso.celda, Qt::ToolTipRole), "") << "compared with itself: " << caso.ahora;
        EXPECT_EQ(EnTabla(fila++, caso.celda, Qt::ForegroundRole).value<QColor>(), color::kNegro);
    }
    EXPECT_EQ(EnTabla(nuevo, Celda::Nombre, Qt::ForegroundRole), color::kNegro);
    EXPECT_EQ(TextoDe(*logi, "Col1B"), "") << "a choice empties the panel";
    EXPECT_TRUE(Hijo(*logi, "Notas").isVisible());

    ElegirHrf(0);
    ElegirHrf(1);
    EXPECT_EQ(EnTabla(nuevo, Celda::Nombre, Qt::ForegroundRole), color::kMagenta)
        << "the first is shown before";
    EXPECT_EQ(EnTabla(1, Celda::Forma, Qt::ToolTipRole), "+1");
}

TEST_F(PlayerTable, ASnapshotWithoutPlayersLeavesTheComparisonWithTheOneBeforeIt)
{
    // The base stays the first snapshot, since the second has nobody to compare with: 5 to 6 is
    // +1.
    PlantarHrf(1, SecciónDeJugador(1, "for=5"));
    PlantarHrf(2, "");
    PlantarHrf(3, SecciónDeJugador(1, "for=6"));
    Cargar();
    ElegirHrf(1);
    ElegirHrf(2);
    EXPECT_EQ(EnTabla(0, Celda::Forma, Qt::ForegroundRole), QColor(0, 192, 0));
    EXPECT_EQ(EnTabla(0, Celda::Forma, Qt::ToolTipRole), "+1");
    EXPECT_EQ(EnTabla(0, Celda::Nombre, Qt::ForegroundRole), color::kNegro) << "known from the first";
    Reactivar(*logi);
    EXPECT_EQ(EnTabla(0, Celda::Forma, Qt::ToolTipRole), "+1") << "the same after a change of language";
}

TEST_F(PlayerTable, SortsStablyAndRemembersTheColumn)
{
    PlantarHrf(1, SecciónDeJugador(1, "name=ana al2=5") + SecciónDeJugador(2, "name=Ávila ald=19") +
                      SecciónDeJugador(3, "name=Zoe al2=90"));
    Cargar();
    // Only whole years are compared: ana and Zoe are both 20 and keep their stored order, although
    // Zoe has more days. The fourth name asked for lies past the squad and reads as empty.
    Pulsar(*logi, "Descendente(18)");
    EXPECT_THAT(Nombres(4), ElementsAre("ana", "Zoe", "Ávila", ""));
    Pulsar(*logi, "Ascendente(1)");
    // An ascending key is the column plus 30, so column 1 gives 31.
    EXPECT_EQ(LeerAjuste("ColumnaOrdenada"), "31");

    Cargar();
    // The new window sorts by the stored key, and names go by character code: capital Z, small a,
    // then Á.
    EXPECT_THAT(Nombres(3), ElementsAre("Zoe", "ana", "Ávila"));
    EXPECT_EQ(TintaDe(*logi, "Ascendente(1)"), color::kBlanco);
    EXPECT_EQ(TintaDe(*logi, "Ascendente(2)"), color::kAzul);
    EXPECT_EQ(TintaDe(*logi, "Descendente(18)"), color::kRojo);
}

TEST_F(PlayerTable, TheStoredOrderWhitensItsArrowAlsoOverAnEmptySquad)
{
    // 53 is column 23 ascending, and its arrow is coloured although there is nothing to sort.
    GuardarAjuste("ColumnaOrdenada", "53");
    PlantarHrf(1, {});
    Cargar();
    EXPECT_EQ(TintaDe(*logi, "Ascendente(23)"), color::kBlanco);
    EXPECT_EQ(TintaDe(*logi, "Descendente(23)"), color::kRojo);
}

TEST_F(PlayerTable, ALoadThatSortsStoresTheKeyAsItsArrowWouldAndAnyOtherLeavesIt)
{
    // 23.4 sorts and is stored back as 23, and the blanks in the last key are dropped to give 53.
    // The other two name no column, so the file's order and the setting stay as they were.
    // Ascending order happens to match the file's, so for 53 only the stored key proves the sort.
    const struct {
        QString guardado, queda;
        QStringList nombres;
    } casos[] = {{"&H17", "&H17", {"Bajo", "Alto"}},
                 {"0.7", "0.7", {"Bajo", "Alto"}},
                 {"23.4", "23", {"Alto", "Bajo"}},
                 {" 5 3", "53", {"Bajo", "Alto"}}};
    PlantarHrf(1, SecciónDeJugador(1, "name=Bajo mkt=100") + SecciónDeJugador(2, "name=Alto mkt=900"));
    for (const auto& [guardado, queda, nombres] : casos) {
        GuardarAjuste("ColumnaOrdenada", guardado);
        Cargar();
        EXPECT_EQ(Nombres(2), nombres) << guardado;
        EXPECT_EQ(LeerAjuste("ColumnaOrdenada"), queda) << guardado;
    }
}

TEST_F(PlayerTable, TheStoredOrderMustNameAColumnBeforeItIsRounded)
{
    // Keys 1 to 30 sort descending and 31 to 60 ascending, and the number must lie in one of these
    // ranges before it is rounded. 0.7 and 30.4 would round to valid columns but are refused,
    // while 1.4 is taken as 1.
    const std::pair<const char*, std::optional<OrdenDeColumna>> casos[] = {
        {"45", OrdenDeColumna{Celda::ComoExtremo, true}},
        {"30", OrdenDeColumna{Celda::Estrellas, false}},
        {"1.4", OrdenDeColumna{Celda::Nombre, false}},
        {"0", std::nullopt},
        {"0.4", std::nullopt},
        {"0.7", std::nullopt},
        {"2.5", OrdenDeColumna{Celda::Forma, false}},
        {"30.4", std::nullopt},
        {"60.6", std::nullopt},
        {"61", std::nullopt},
        {"x", std::nullopt}};
    for (const auto& [guardado, esperado] : casos) {
        GuardarAjuste("ColumnaOrdenada", guardado);
        EXPECT_EQ(OrdenGuardado(), esperado) << guardado;
    }
}

TEST_F(PlayerTable, ScrollsToTheFiftiethPlayerAndReturnsWhenTheBarHides)
{
    QString muchos;
    for (int id = 1; id <= 55; ++id)
        muchos += SecciónDeJugador(id);
    PlantarHrf(1, muchos);
    PlantarHrf(2, SecciónDeJugador(1));
    // Fifty notches down are more than the list allows, so the bar's limit is what stops it. The
    // event goes to the viewport, where a scroll area takes its wheel events.
    const auto rodar = [this] {
        QWheelEvent rueda({5, 5}, {}, {}, {0, -120 * 50}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Tabla().viewport(), &rueda);
    };
    Cargar();
    // A maximum of 33 and a page of 17 rows end the scroll at row 50, even with 55 players.
    EXPECT_EQ(Barra().maximum(), 33);
    EXPECT_EQ(Barra().pageStep(), 17);
    EXPECT_EQ(Tabla().columnAt(Tabla().viewport()->width() - 1), 29);
    rodar();
    rodar();
    PulsarCelda(49, Celda::Nombre);
    EXPECT_EQ(TextoDe(*logi, "Col1B"), "J50");

    ElegirHrf(1);
    // With the bar hidden, the wheel must not move the table either.
    rodar();
    EXPECT_FALSE(Barra().isVisible());
    EXPECT_EQ(Barra().value(), 0);
}
