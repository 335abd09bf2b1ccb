/*
 * Sets out two cards of accounts with the same layout, one per week, beside three boxes with
 * single amounts. One table, kConceptos, places the amounts for both weeks, and the base class
 * fills in the texts, so the page needs no Mostrar of its own.
 */
#include "myteam/ui/paginaeconomia.h"

namespace {

constexpr int kEconomía = 467;
constexpr int kPrimerConcepto = 469;

/// Last week's amounts follow this week's in the array, in the same order.
constexpr int kImportesPorSemana = 13;

/// The amounts of this week in the order of their captions, each with its row and half of the card.
constexpr struct {
    int importe;
    int fila;
    int mitad;
} kConceptos[] = {{4, 0, 0}, {3, 1, 0},  {5, 2, 0},  {6, 3, 0}, {7, 6, 0},  {10, 0, 1},
                  {8, 1, 1}, {12, 2, 1}, {13, 3, 1}, {9, 4, 1}, {11, 5, 1}, {14, 6, 1}};

constexpr int kFilaDeTotales = 6;
constexpr int kBalance = 15;

} // namespace

PáginaEconomía::PáginaEconomía() : PáginaDeLogi(5)
{
    setFont(Letra());
    const auto importe = [this](int índice, const QFont& letra) {
        return Campo(matriz::kEconomy, índice)->ConLetra(letra)->ALaDerecha();
    };
    const auto semana = [&](const QString& nombre, int anteriores, const QString& sufijo,
                            const char* balance) {
        // For last week, amount 4 is read from economy(17) and the balance, 15, from economy(28),
        // just before the 29 and 30 of the boxes.
        const int salto = anteriores * kImportesPorSemana;
        auto* cuentas = Rejilla({}, {0, 1, 0, 1});
        cuentas->setVerticalSpacing(Medida(30));
        // Captions count up with the entries, P469 to P480, so the order of kConceptos matters.
        // The fifth entry, {7, 6, 0}, puts P473 and economy(7) in row 6 of the left half, in bold
        // as a total.
        for (int ranura = kPrimerConcepto; const auto& [índice, fila, mitad] : kConceptos) {
            const QFont letra = fila == kFilaDeTotales ? Negrita() : Letra();
            auto* rótulo = Rótulo('P' + QString::number(ranura++) + sufijo, ":")->ConLetra(letra);
            rótulo->setIndent(mitad * Medida(150));
            // Each half takes two columns, caption and amount, so half 1 uses columns 2 and 3.
            cuentas->addWidget(rótulo, fila, 2 * mitad);
            cuentas->addWidget(importe(índice + salto, letra), fila, 2 * mitad + 1);
        }
        auto* rótulo = Rótulo(balance, ":")->ConLetra(Negrita())->ConColor(color::kMarino)->ALaDerecha();
        auto* saldo =
            importe(kBalance + salto, Negrita())->ConFondo(color::kMarino)->ConColor(color::kBlanco);
        cuentas->addWidget(rótulo, kFilaDeTotales + 1, 0, 1, 3);
        cuentas->addWidget(saldo, kFilaDeTotales + 1, 3);
        return Tarjeta(nombre, RanuraDelNombre(nombre), cuentas);
    };
    const auto caja = [&](const QString& nombre, int índice, const std::vector<Pieza>& rótulos) {
        return Tarjeta(nombre, Columna({Hueco{}, Fila(rótulos), importe(índice, Negrita(16)), Hueco{}}));
    };

    // A fixed text, not linked to the snapshot.
    auto* interés = (new Etiqueta("Leconomy(31)", "(5%)"))->ConColor(color::kTintaSuave)->ALaDerecha();
    auto* semanas = Columna({semana("P468", 0, "", "P481"), semana("P482", 1, "b", "P483")});
    auto* cajas = Columna({caja("Efectivo", 2, {Rótulo("P484")}), caja("Futuro", 29, {Rótulo("P485")}),
                           caja("Intereses", 30, {Rótulo("P486"), interés})});
    Componer(Ranura(kEconomía, ":"), Fila({{Ceñida(semanas, 90), 3}, {Ceñida(cajas, 90), 1}}));
}
