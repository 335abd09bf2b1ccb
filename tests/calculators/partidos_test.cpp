/*
 * Checks three calculators about matches: gate receipts, possession and prize money. The tests
 * work the open window by its controls and compare the formatted texts, with the stress on
 * rounding, on currencies and on choices that limit one another. A choice made in one step stays
 * for the next, which some expectations rely on.
 */
#include "tests/calculators/calculadora.h"
#include "tools/calculators/ui/posesion.h"
#include "tools/calculators/ui/premios.h"
#include "tools/calculators/ui/taquillaje.h"

using GateReceipts = PruebaCon<Taquillaje>;
using Possession = PruebaCon<Posesión>;

class Prizes : public PruebaCon<Premios> {
protected:
    void Marcar(const QString& nombre, const QString& rango)
    {
        auto& lista = Hijo<QListWidget>(*ventana, nombre);
        // The text must be an exact entry of the list, since at(0) needs at least one match. The
        // label with N before the name has to repeat the choice.
        lista.setCurrentItem(lista.findItems(rango, Qt::MatchExactly).at(0));
        EXPECT_EQ(Leer('N' + nombre), rango);
    }

    bool EnVigor(int ascenso)
    {
        return Hijo<QAbstractButton>(*ventana, Elemento("Ascenso", ascenso)).isChecked();
    }
};

TEST_F(GateReceipts, SharesTheTakingsByKindOfMatchInEachCurrency)
{
    EXPECT_EQ(Leer("Público") + '|' + Leer("Ingreso"), "|0");
    EscribirAsientos("Localidad", {"10000", "3000", "1000", "200"});
    EXPECT_EQ(Leer("Público"), "14200");
    // Each share is rounded by itself, so they add up to 99 here and not to 100.
    EXPECT_EQ(Leer("Porcentaje", 1, 4), "70%|21%|7%|1%");
    // The kinds of match leave the whole takings, two thirds, a half, a third and nothing.
    for (int partido = 0; const QString ingreso : {"87.500", "58.333", "43.750", "29.167", "0"}) {
        Pulsar(*ventana, Elemento("Partido", partido++));
        EXPECT_EQ(Leer("Ingreso"), ingreso);
    }
    Pulsar(*ventana, "Partido(3)");
    CambiarA(Idioma::Português);
    // A third of 87500 is doubled before rounding: 58333.33 reads 58.333, whereas doubling the
    // rounded 29.167 would give 58.334.
    EXPECT_EQ(Leer("Ingreso") + Leer("P268"), "58.333R$");
    Pulsar(*ventana, "Partido(0)");
    CambiarA(Idioma::English);
    EXPECT_EQ(Leer("Ingreso") + Leer("P268"), "58.333£");
    Hijo<QLineEdit>(*ventana, "Localidad(4)").setText("999999999");
    // The total is 25,000,082,475 before the change to pounds, far beyond 32 bits.
    EXPECT_EQ(Leer("Ingreso"), "16.666.721.650");
}

TEST_F(GateReceipts, KeepsOnlyNumbersInItsBoxesAndRoundsHalvesToEven)
{
    EscribirAsientos("Localidad", {"x", "3b"});
    EXPECT_EQ(Leer("Localidad", 1, 2), "0|3");
    // Three seats at 7.5 make 22.5, which goes to the even 22.
    EXPECT_EQ(Leer("Ingreso"), "22");
    Escribir("Localidad(2)", "");
    EXPECT_EQ(Leer("Localidad(2)") + '|' + Leer("Público") + '|' + Leer("Ingreso"), "0|0|0");
    EXPECT_EQ(Leer("Porcentaje", 1, 4), "|||");
}

TEST_F(Possession, RoundsOwnShareHalfUpAndGivesTheRivalTheRest)
{
    const auto reparto = [this] { return Leer("MiPosesión") + ' ' + Leer("PosesiónRival"); };
    EXPECT_EQ(reparto(), "50% 50%");
    const struct {
        // With 7 against 1 the shares are 87.5 and 12.5. Rounding both up would total 101%, so the
        // rival gets 100 less the own share.
        int propio, rival;
        QString esperado;
    } casos[] = {{1, 7, "13% 87%"}, {7, 1, "88% 12%"}, {20, 1, "95% 5%"}};
    for (const auto& [propio, rival, esperado] : casos) {
        ElegirNivel("MedioPropio", propio);
        ElegirNivel("MedioRival", rival);
        EXPECT_EQ(reparto(), esperado);
    }
}

TEST_F(Prizes, AddsLeagueCupAndTopScorerInEachCurrency)
{
    EXPECT_EQ(Leer("Total"), "0");
    Marcar("Liga", "VI");
    Marcar("PuestoLiga", "2º");
    Marcar("PuestoCopa", "5º..8º");
    Pulsar(*ventana, "MáximoGoleador");
    EXPECT_EQ(Leer("Total"), "170.000");
    CambiarA(Idioma::English);
    EXPECT_EQ(Leer("Total"), "113.333");
    CambiarA(Idioma::Português);
    EXPECT_EQ(Leer("Total"), "340.000");
}

TEST_F(Prizes, LeagueAndPlaceDecideWhichPromotionsCanBeChosen)
{
    // In these cases one promotion option is forced. Pressing any of the three must leave it in
    // force and the total unchanged.
    const struct {
        QString liga, puesto;
        int forzoso;
        QString total;
    } casos[] = {{"I", "1º", 0, "1.275.000"},
                 {"III", "4º", 2, "90.000"},
                 {"+", "2º", 0, "85.000"},
                 {"+", "3º", 2, "30.000"},
                 {"+", "1º", 0, "100.000"}};
    for (const auto& [liga, puesto, forzoso, total] : casos) {
        Marcar("Liga", liga);
        Marcar("PuestoLiga", puesto);
        for (int intento = 0; intento < 3; ++intento) {
            EXPECT_TRUE(EnVigor(forzoso)) << liga << puesto;
            Pulsar(*ventana, Elemento("Ascenso", intento));
            EXPECT_EQ(Leer("Total"), total);
        }
    }

    // The place is still the first from the last case. In league II with that place the three
    // options are open, and each changes the total.
    Marcar("Liga", "II");
    EXPECT_TRUE(EnVigor(0));
    for (int ascenso = 0; const QString total : {"930.000", "670.000", "550.000"}) {
        Pulsar(*ventana, Elemento("Ascenso", ascenso++));
        EXPECT_EQ(Leer("Total"), total);
    }
}
