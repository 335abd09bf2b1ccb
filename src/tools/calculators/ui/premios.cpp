/*
 * Adds up the prizes at the end of a season from the league, the final place, the promotion, the
 * cup and the top scorer. The lists, the option buttons and the tick box all lead to Calcular,
 * which gathers them into one FinDeTemporada and shows the sum. Rows and button ids go in as plain
 * indexes, so the order of the entries is part of their meaning.
 */
#include "tools/calculators/ui/premios.h"

#include "platform/regional.h"
#include "shared/moneda.h"
#include "tools/calculators/premios.h"
#include "tools/calculators/ui/entradas.h"
#include "tools/calculators/ui/paneles.h"

namespace {

constexpr int kTítulo = 258;
constexpr int kAscenso = 261;
constexpr int kDirecto = 262;
constexpr int kMáximoGoleador = 265;
constexpr int kCuándoSePaga = 269;

constexpr int kVíasDeAscenso = 3;

/// The ranks that have a prize of their own, then "+" for all the others, which is where the list starts.
QListWidget* ListaDeRangos(const QString& nombre, const QStringList& rangos)
{
    const int altoDeEntrada = Medida(495);
    auto* lista = Nuevo<QListWidget>(nombre);
    lista->setFont(Letra(13));
    lista->setFrameShape(QFrame::NoFrame);
    lista->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    lista->viewport()->setCursor(Qt::PointingHandCursor);
    for (const QString& rango : rangos + QStringList{"+"}) {
        auto* entrada = new QListWidgetItem(rango, lista);
        entrada->setTextAlignment(Qt::AlignCenter);
        entrada->setSizeHint({0, altoDeEntrada});
    }
    // The size policy ignores the list's own hint, so this minimum is what makes room for all the
    // entries: six leagues and "+" need seven entry heights.
    lista->setMinimumHeight(lista->count() * altoDeEntrada);
    lista->setCurrentRow(lista->count() - 1);
    // A click with Control would take the highlight off a rank that still counts.
    QObject::connect(lista, &QListWidget::itemSelectionChanged, lista, [lista] {
        if (lista->selectedItems().isEmpty())
            lista->currentItem()->setSelected(true);
    });
    return lista;
}

} // namespace

Premios::Premios(Escritorio& escritorio)
    : Ventana(escritorio, "Premios", color::kCielo),
      liga_(ListaDeRangos("Liga", {"I", "II", "III", "IV", "V", "VI"})),
      puesto_(ListaDeRangos("PuestoLiga", {"1º", "2º", "3º", "4º"})),
      copa_(ListaDeRangos("PuestoCopa", {"1º", "2º", "3º/4º", "5º..8º", "9º..16º"})),
      goleador_(ConLeyenda(Nuevo<QCheckBox>("MáximoGoleador"), Ranura(kMáximoGoleador))),
      total_(CifraGrande("Total"))
{
    QLayout* vías = ApilarOpciones(ascenso_, "Ascenso", kDirecto, kVíasDeAscenso);
    // Checked before the connection below, so that building the window starts no calculation.
    ascenso_.button(static_cast<int>(VíaDeAscenso::SinAscenso))->setChecked(true);
    // A change within the group reports twice, once for the button let go and once for the new
    // one; only the second counts.
    connect(&ascenso_, &QButtonGroup::idToggled, this, [this](int, bool elegida) {
        if (elegida)
            Calcular();
    });
    ConPista(goleador_, Ranura(kCuándoSePaga))->setFont(Letra(10));
    connect(goleador_, &QCheckBox::toggled, this, [this] { Calcular(); });

    auto* primas = Columna(
        {{Tarjeta("P261", Ranura(kAscenso), vías), 3}, {Tarjeta("Goleador", Columna({goleador_})), 1}});
    auto* temporada = Fila({{TarjetaDeLista("P259", liga_), 1},
                            {TarjetaDeLista("P260", puesto_), 1},
                            {primas, 1},
                            {TarjetaDeLista("P266", copa_), 1}});
    Componer(Ranura(kTítulo), Columna({temporada, {Marcador(Rótulo("P267"), total_, Rótulo("P268")), 1}}));
    setFocusProxy(liga_);
}

QWidget* Premios::TarjetaDeLista(const QString& nombre, QListWidget* lista)
{
    Etiqueta* eco =
        Dato('N' + lista->objectName())->ConLetra(Negrita(22))->ConColor(color::kMarino)->Centrada();
    // The list chose its last row before this connection existed, so the first text is copied by
    // hand.
    eco->setText(lista->currentItem()->text());
    connect(lista, &QListWidget::currentTextChanged, this, [this, eco](const QString& rango) {
        eco->setText(rango);
        Calcular();
    });
    return Tarjeta(nombre, RanuraDelNombre(nombre), Columna({eco, {lista, 1}}));
}

void Premios::Calcular()
{
    // Some pairs of league and place settle the promotion, and the button must follow before
    // checkedId is read below. If that changes the button, its signal runs Calcular again from
    // within; the inner run finds the button already checked and goes no deeper.
    if (const auto forzoso = AscensoForzoso(liga_->currentRow(), puesto_->currentRow()))
        ascenso_.button(static_cast<int>(*forzoso))->setChecked(true);
    const FinDeTemporada temporada{liga_->currentRow(), puesto_->currentRow(), copa_->currentRow(),
                                   static_cast<VíaDeAscenso>(ascenso_.checkedId()), goleador_->isChecked()};
    total_->setText(ConMiles(MonedaPorIdioma(SumarPremios(temporada))));
}
