/*
 * Checks how the sections of a snapshot turn into the texts of the club's panes. The first tests
 * parse a few keys straight into numbered texts, while the later ones open the window and look at
 * its boxes, tooltips and colours. The window marks values against those shown before, so the
 * order of the choices matters there.
 */
#include "shared/ajustes.h"
#include "tests/myteam/mi_equipo.h"

using Panes = PruebaDeMiEquipo;

namespace {

Paneles Leer(QByteArray líneas)
{
    // Each blank becomes a line end, so the values given here cannot hold one.
    return LeerPaneles(Hrf(líneas.replace(' ', '\n')));
}

QString Unir(const TextosDeMatriz& textos)
{
    return textos.values().join('|');
}

} // namespace

TEST_F(Panes, AKeyComesOnlyFromALineOfItsOwnSection)
{
    // The traps: xteamID only ends like teamID, the real teamID stands in another section, and the
    // arena's name looks like a header but opens no section.
    const Paneles paneles = Leer("[basics] xteamID=1 teamName=Real countryID=999 [league] poang=3 teamID=2 "
                                 "[club] serie=V.1 [team] stamningValue=0 [arena] arenaname=[league]");
    EXPECT_EQ(Unir(paneles.basics), "?|¿?|¿?|¿?|Real|¿?|¿?|¿?|¿?|");
    EXPECT_EQ(Unir(paneles.league), "¿?|¿?|¿?|¿?|3|¿?");
    EXPECT_EQ(paneles.club[9], "?");
    EXPECT_EQ(paneles.team[3], "-1");
    EXPECT_EQ(paneles.team[5], "?");
}

TEST_F(Panes, MoneyIsExactAndInTheLanguagesCurrency)
{
    // Stored tenths are first rounded to euros, halves upwards: 12.5 gives 13 and -12.5 gives -12.
    // Then the language converts, so 12345678901.5 becomes 12345678902 and is doubled. The
    // forecast adds the rounded amounts, 13 - 12 = 1, and takes an unreadable one as nothing.
    // Interest is 5% of a negative forecast: 2000 gives 100, 10 gives 0.5, shown as 1, and 9 gives
    // 0.
    const struct {
        Idioma idioma;
        QByteArray claves;
        const char* esperado; // cash, balance, forecast, interest
    } casos[] = {{Idioma::Español, "cash=125 total=-125", "13|-12|1|0"},
                 {Idioma::Español, "cash=10000 total=-30000", "1000|-3000|-2000|100"},
                 {Idioma::Español, "cash=-100 total=x", "-10|?|-10|1"},
                 {Idioma::Español, "cash=-90", "-9|?|-9|0"},
                 {Idioma::Português, "cash=123456789015 total=0", "24691357804|0|24691357804|0"},
                 {Idioma::English, "cash=70 total=-70", "4|-4|0|0"}};
    for (const auto& [idioma, claves, esperado] : casos) {
        IdiomaActual = idioma;
        const TextosDeMatriz cuentas = Leer("[economy] " + claves).economy;
        EXPECT_EQ(QStringList({cuentas[2], cuentas[15], cuentas[29], cuentas[30]}).join('|'), esperado);
    }
}

TEST_F(Panes, TheArenaShowsSharesAndItsExpansion)
{
    // The last key is left open for a 1 or a 0. Shares are parts of the total: 10000 of 16100 is
    // 62,1%, and 11000 of 17100 after the expansion is 64,3%.
    const QByteArray estadio =
        "[arena] arenaname=A antalStaplats=10000 antalSitt=4000 antalTak=2000 antalVIP=100 "
        "seatTotal=16100 expandingStaplats=1000 expandingSitt=0 expandingTak=0 "
        "expandingVIP=0 isExpanding=";
    const Paneles ampliando = Leer(estadio + '1');
    EXPECT_EQ(Unir(ampliando.arena), "A|10000|4000|2000|100|16100|1000|0|0|0|1000|11000|4000|2000|100|17100");
    EXPECT_EQ(Unir(ampliando.Larena), "62,1%|24,8%|12,4%|0,6%|64,3%|23,4%|11,7%|0,6%");
    EXPECT_EQ(ampliando.Aforo().futuros[0], "11000");
    EXPECT_EQ(Leer(estadio + '0').Aforo().futuros[0], "");
    // A total of 0 gives shares of 0 instead of a division by it.
    EXPECT_EQ(Unir(Leer("[arena] seatTotal=0").Larena), "0|0|0|0");
}

TEST_F(Panes, TheStoredLineUpIsTaggedOrEmptiedWithoutAKeeper)
{
    // The ids 1 and 12 start alike, so a match on the first digit would name the wrong player.
    const QString jugadores = SecciónDeJugador(1) + SecciónDeJugador(12);
    PlantarHrf(1, "[lineup]\ntrainer=12\nkeeper=1\nforward1=12\ncaptain=1\nkicker1=1\nbehForward1=5\n" +
                      jugadores);
    PlantarHrf(2, "[lineup]\ntrainer=12\nkeeper=\nforward1=12\n" + jugadores);
    Cargar();
    EXPECT_FALSE(Hijo(*logi, "Opción(4)").isVisible());
    EXPECT_EQ(Hijo(*logi, "lineup(2)").toolTip(), "J1 [Capitán] [S. fijas]");
    EXPECT_EQ(TextoDe(*logi, "lineup(3)"), "¿?");
    EXPECT_EQ(TextoDe(*logi, "lineup(11)"), "J12");
    EXPECT_EQ(TextoDe(*logi, "lineup(26)"), "Extra delantero");
    ElegirHrf(1);
    EXPECT_EQ(TextoDe(*logi, "lineup(0)"), "J12");
    EXPECT_EQ(TextoDe(*logi, "lineup(11)"), "");
}

TEST_F(Panes, ClubValuesAreMarkedAgainstThoseShownBeforeUntilTheNextActivation)
{
    PlantarHrf(1, "[club]\nhjTranare=2\nfanclub=1200\n[team]\ntrType=A\n[economy]\nsupporters=5");
    PlantarHrf(2, "[club]\nhjTranare=1\nfanclub=1250\n[team]\ntrType=B\n[economy]\nsupporters=5");
    const auto marca = [this](const QString& nombre) {
        return std::pair(TintaDe(*logi, nombre), Hijo(*logi, nombre).toolTip());
    };
    Cargar();
    // Nothing was shown before, so the whole value counts as a gain.
    EXPECT_EQ(marca("club(1)"), std::pair(color::kVerde, QString("+2")));
    ElegirHrf(1);
    EXPECT_EQ(marca("club(1)"), std::pair(color::kRojo, QString("-1")));
    EXPECT_EQ(marca("club(8)"), std::pair(color::kVerde, QString("+50")));
    EXPECT_EQ(marca("economy(0)"), std::pair(color::kNegro, QString("=")));
    EXPECT_EQ(marca("team(2)"), std::pair(color::kVerde, Texto(837)));
    // Activation makes the values on show the new base, whereas the marks in the players' table
    // outlast it.
    Reactivar(*logi);
    EXPECT_EQ(marca("club(8)"), std::pair(color::kNegro, QString("=")));
    EXPECT_EQ(Hijo(*logi, "P429e").toolTip(),
              "Sanguinarios | furiosos | irritados | calmados | 4<satisfechos>4 | "
              "contentos | encantados | felices | bailando en las calles | ¡adorándote!");
}

TEST_F(Panes, TheSnapshotShownLastIsReopenedByItsExactName)
{
    PlantarHrf(3, {});
    // The first name differs only in the case of its ending and must not open the file.
    for (const auto& [nombre, fecha] :
         {std::pair("2008_09_03.HRF", ""), {"2008_09_03.hrf", "03/09/08 10:00"}}) {
        GuardarAjuste("Hrf", nombre);
        const Logi& ventana = Abrir<Logi>(HerramientasDeJugador{});
        EXPECT_EQ(TextoDe(ventana, "basics(0)"), fecha);
        EXPECT_TRUE(Hijo(ventana, "Menú(0)").isVisible());
    }
}
