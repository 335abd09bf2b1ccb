/*
 * Works out which seats to build or remove for four crowd sizes, beside the figures of the present
 * stadium. The constructor fills one grid, in which Renglón and Vertical give each control its
 * cell. Typing in a box, or a button that fills the boxes, runs handlers that keep the chosen
 * capacity and its ratio to the supporters in step and refresh the labels through Calcular. Two
 * flags hold back the present and the run columns until there is input; once raised, they stay up.
 */
#include "tools/calculators/ui/estadio.h"

#include "platform/regional.h"
#include "shared/moneda.h"
#include "shared/numeros.h"
#include "shared/ranuras.h"
#include "shared/textos.h"
#include "tools/calculators/ayuda.h"
#include "tools/calculators/estadio.h"
#include "tools/calculators/ui/paneles.h"

namespace {

constexpr int kTítulo = 82;
constexpr int kEstadioActual = 85;
constexpr int kEstadioFuturo = 86;
constexpr int kBorrarTodo = 87;
constexpr int kActuales = 89;
constexpr int kEnRacha = 90;
constexpr int kEscoger = 93;
constexpr int kIdeal = 94;

// A control's index in its array is its row.
enum Renglón { kCabeceras, kPrimeraClase, kCapacidad = 5, kConstrucción, kMantenimiento, kIngreso, kSocios };
// Column 6 leaves 3 to 5 for the three runs, in the order of kEspectadoresPorSocio.
enum Vertical { kRótulos, kActual, kCuotas, kPrimeraRacha, kElegida = 6, kIdeales };

// The digits that can be typed. A product set by the program may be longer, as with 25 times
// 100000.
constexpr int kCifras = 6;

QString Dinero(double euros)
{
    return ConMarcaRegional(MonedaConFracción(euros)) + Texto(ranura::kSímboloDeMoneda);
}

Etiqueta* Cabeza(const QString& nombre, Leyenda leyenda)
{
    return Rótulo(nombre, std::move(leyenda))
        ->ConLetra(Negrita())
        ->ConColor(color::kBlanco)
        ->ConFondo(color::kMarino)
        ->Centrada();
}

Etiqueta* PonerDato(QGridLayout& rejilla, int fila, int columna, const QString& nombre)
{
    Etiqueta* dato = Dato(nombre)->ALaDerecha()->ConLetra(fila < kCapacidad ? Letra(9) : Negrita(9));
    dato->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    rejilla.addWidget(dato, fila, columna);
    return dato;
}

CajaDeNúmero* Casilla(const QString& nombre, int cifras, const QColor& fondo, const QColor& tinta)
{
    auto* casilla = new CajaDeNúmero(nombre, cifras, CajaDeNúmero::Teclas::Cifras);
    casilla->setFont(Negrita(9));
    return casilla->ConColores(fondo, tinta);
}

CajaDeNúmero* CasillaVerde(const QString& nombre)
{
    return Casilla(nombre, kCifras, color::kVerdeOscuro, color::kBlanco);
}

QGridLayout* RejillaRotulada()
{
    auto* rejilla = Rejilla({}, {0, 5, 0, 5, 5, 5, 5, 0});
    rejilla->setSpacing(Medida(45));
    rejilla->addWidget(Rótulo("P88")->ConLetra(Negrita())->ConColor(color::kMarino), kCabeceras, kRótulos);
    // Row 1 takes slot kGradaGeneral and each row below it the next slot, so Renglón must keep the
    // order of the slots.
    for (int fila = kPrimeraClase; fila <= kSocios; ++fila) {
        Etiqueta* rótulo = Rótulo('P' + QString::number(ranura::kGradaGeneral + fila - kPrimeraClase), ":");
        rejilla->addWidget(rótulo->ConLetra(fila < kCapacidad ? Letra() : Negrita()), fila, kRótulos);
        rejilla->setRowMinimumHeight(fila, Medida(315));
    }
    rejilla->addWidget(TítuloDeCuotasIdeales(Ranura(kIdeal)), kCabeceras, kIdeales);
    for (int clase = 0; clase < kClasesDeAsiento; ++clase)
        rejilla->addWidget(CuotaIdeal(clase), kPrimeraClase + clase, kIdeales);
    return rejilla;
}

QWidget* TarjetaDeAyuda()
{
    QPlainTextEdit* ayuda = CajaDeAyuda("Información(0)", AyudaDelEstadio);
    QFont letra = Letra(7.5);
    letra.setFamilies({"Courier New", "Liberation Mono"});
    ayuda->setFont(letra);
    auto* textos = Columna({Nota("P83")->ConColor(color::kMarino),
                            {Fila({{ayuda, 3}, {new Dibujo("Gradas", "estadio"), 1}}), 1}});
    return Tarjeta("Ayuda", textos);
}

QPushButton* ConDibujo(QPushButton* botón, const QString& arte)
{
    const QSize tamaño(Medida(400), Medida(240));
    botón->setIcon(Arte(arte, tamaño));
    botón->setIconSize(tamaño);
    return botón;
}

} // namespace

Estadio::Estadio(Escritorio& escritorio, std::function<AforoDelClub()> aforo)
    : Ventana(escritorio, "Estadio"), aforo_(std::move(aforo))
{
    // No box may be given text until all three steps are done: the handlers use proporción_ and
    // capacidad_, which are null until PonerElección has run.
    QGridLayout* rejilla = RejillaRotulada();
    PonerActuales(*rejilla);
    PonerRachas(*rejilla);
    PonerElección(*rejilla);
    Componer(Ranura(kTítulo), Columna({Tarjeta("Plan", rejilla), CrearBotones(), {TarjetaDeAyuda(), 1}}));
    OrdenDeTabulación(
        {asientos_[0], asientos_[1], asientos_[2], asientos_[3], socios_, proporción_, capacidad_});
    setFocusProxy(asientos_[0]);
}

// The row is also the index in the name, so one constant both places and names a label. The row
// kCapacidad is left to the caller, which puts a label or a box there.
Estadio::Propuesta Estadio::PonerPropuesta(QGridLayout& rejilla, int columna, const QString& matriz)
{
    const auto poner = [&](int fila) { return PonerDato(rejilla, fila, columna, Elemento(matriz, fila)); };
    Propuesta propuesta{{}, poner(kConstrucción), poner(kMantenimiento), poner(kIngreso)};
    for (int clase = 0; clase < kClasesDeAsiento; ++clase)
        propuesta.cambios[clase] = poner(kPrimeraClase + clase);
    return propuesta;
}

void Estadio::PonerActuales(QGridLayout& rejilla)
{
    rejilla.addWidget(Cabeza("EstadioActual(0)", Ranura(kActuales)), kCabeceras, kActual);
    for (int clase = 0; clase < kClasesDeAsiento; ++clase) {
        const int fila = kPrimeraClase + clase;
        asientos_[clase] = CasillaVerde(Elemento("EstadioActual", fila));
        // The flag goes up before the call, because Calcular, reached from there, tests it.
        connect(asientos_[clase], &QLineEdit::textChanged, this, [this] {
            conActuales_ = true;
            SeguirALosSocios();
        });
        rejilla.addWidget(asientos_[clase], fila, kActual);
        cuotas_[clase] = (new Etiqueta(Elemento("PorcentajeActual", fila)))->ConColor(color::kTintaSuave);
        rejilla.addWidget(cuotas_[clase], fila, kCuotas);
    }
    rejilla.setColumnMinimumWidth(kCuotas, Medida(540));
    total_ = PonerDato(rejilla, kCapacidad, kActual, "EstadioActual(5)");
    mantenimiento_ = PonerDato(rejilla, kMantenimiento, kActual, "MantenimientoActual");
    ingreso_ = PonerDato(rejilla, kIngreso, kActual, "IngresoActual");

    socios_ = CasillaVerde("ClubAficionados");
    connect(socios_, &QLineEdit::textChanged, this, [this] { SeguirALosSocios(); });
    rejilla.addWidget(socios_, kSocios, kActual);
    rejilla.addWidget(Rótulo("P84")->ConColor(color::kVerdeOscuro), kSocios, kCuotas, 1, kIdeales - kCuotas);
}

void Estadio::PonerRachas(QGridLayout& rejilla)
{
    for (int racha = 0; const QString matriz : {"RachaFavorable", "Promedio", "RachaPerdedora"}) {
        const int columna = kPrimeraRacha + racha;
        // The second run, for instance, has racha 1: column 4, slot 91 and " [25]" after its
        // title.
        const Leyenda título = Ranura(kEnRacha + racha, QString(" [%1]").arg(kEspectadoresPorSocio[racha]));
        rejilla.addWidget(Cabeza(Elemento(matriz, kCabeceras), título), kCabeceras, columna);
        capacidades_[racha] = PonerDato(rejilla, kCapacidad, columna, Elemento(matriz, kCapacidad));
        // The counter moves on at its last use in the pass. The names above must keep the order of
        // kEspectadoresPorSocio.
        rachas_[racha++] = PonerPropuesta(rejilla, columna, matriz);
    }
}

void Estadio::PonerElección(QGridLayout& rejilla)
{
    proporción_ = Casilla("MiCambio(0)", 2, color::kGris, color::kTinta);
    proporción_->setFixedWidth(Medida(390));
    proporción_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(proporción_, &QLineEdit::textChanged, this, [this] { SeguirALaProporción(); });
    rejilla.addLayout(Fila({{Cabeza("MiCambio(9)", Ranura(kEscoger)), 1}, proporción_}), kCabeceras,
                      kElegida);

    capacidad_ = Casilla("MiCambio(5)", kCifras, color::kGris, color::kTinta);
    connect(capacidad_, &QLineEdit::textChanged, this, [this] { SeguirALaCapacidad(); });
    rejilla.addWidget(capacidad_, kCapacidad, kElegida);
    elegida_ = PonerPropuesta(rejilla, kElegida, "MiCambio");
}

QLayout* Estadio::CrearBotones()
{
    // Makes the click handler for one set of seats in AforoDelClub, holding the member pointer by
    // value so that it outlives this method. The club is asked at the click, and one answer serves
    // both seats and supporters, so that they belong together.
    const auto copiar = [this](auto asientos) {
        return [this, asientos] {
            const AforoDelClub aforo = aforo_();
            Rellenar(aforo.*asientos, aforo.socios);
        };
    };
    auto* actual = Botón("Actual", Ranura(kEstadioActual), copiar(&AforoDelClub::actuales));
    auto* futuro = Botón("Futuro", Ranura(kEstadioFuturo), copiar(&AforoDelClub::futuros));
    auto* borrar = Botón(
        "Borrar", [] { return '<' + Texto(kBorrarTodo) + '>'; }, [this] { Rellenar({}, {}); });
    return Fila(
        {{ConDibujo(actual, "estadio"), 2}, {ConDibujo(futuro, "obras"), 2}, {ConDibujo(borrar, "goma"), 1}});
}

void Estadio::Rellenar(const std::array<QString, kClasesDeAsiento>& asientos, const QString& socios)
{
    // Each box whose text changes runs the handlers at once, so passing states mix old and new
    // figures; the last change recalculates with all of them in place.
    for (int clase = 0; clase < kClasesDeAsiento; ++clase)
        asientos_[clase]->setText(asientos[clase]);
    socios_->setText(socios);
}

void Estadio::SeguirALosSocios()
{
    conRachas_ = true;
    // A ratio in force wins: the capacity is worked out again from it and replaces one typed by
    // hand. Without a ratio the chosen capacity stays as it is.
    if (proporción_->Valor() != 0)
        SeguirALaProporción();
    Calcular();
}

void Estadio::SeguirALaProporción()
{
    // A ratio of 0 counts as none, so the capacity is emptied too; if that changes the box, its
    // own signal recalculates.
    if (proporción_->Valor() == 0)
        return capacidad_->setText({});
    // With 20 for each supporter and 1500 supporters the capacity is 30000. If the product is 0,
    // SeguirALaCapacidad clears the ratio, and that in turn empties the capacity.
    capacidad_->setText(ConMarcaRegional(proporción_->Valor() * socios_->Valor()));
    // The box may have held that very text, and then it reports no change.
    SeguirALaCapacidad();
}

void Estadio::SeguirALaCapacidad()
{
    // Otherwise the next change of supporters would bring back the capacity just removed. The two
    // handlers call each other through the signals, but this ends, because setting the same text
    // again sends none.
    if (capacidad_->Valor() == 0)
        proporción_->setText({});
    Calcular();
}

void Estadio::Calcular()
{
    // Read whatever the flags say, since the recommendations are measured against the present
    // seats even while their own column is blank.
    const PorAsiento actuales = LeerAsientos(asientos_);
    if (conActuales_) {
        const double total = TotalDeAsientos(actuales);
        total_->setText(ConMarcaRegional(total));
        mantenimiento_->setText(Dinero(CosteSemanal(actuales)));
        ingreso_->setText(Dinero(IngresoMáximo(actuales)));
        for (int clase = 0; clase < kClasesDeAsiento; ++clase)
            cuotas_[clase]->setText(ConPorCiento(Cuota(actuales[clase], total, 1)));
    }
    for (size_t racha = 0; conRachas_ && racha < rachas_.size(); ++racha) {
        const double capacidad = socios_->Valor() * kEspectadoresPorSocio[racha];
        capacidades_[racha]->setText(ConMarcaRegional(capacidad));
        rachas_[racha].Mostrar(capacidad, actuales);
    }
    // The chosen column has no flag: its capacity alone decides, and 0 empties it.
    if (capacidad_->Valor() == 0)
        elegida_.Vaciar();
    else
        elegida_.Mostrar(capacidad_->Valor(), actuales);
}

void Estadio::Propuesta::Mostrar(double capacidad, const PorAsiento& actuales) const
{
    const Reforma reforma = RecomendarReforma(capacidad, actuales);
    // Only a gain needs its sign added: 200 reads +200, while 0 and losses go out as
    // ConMarcaRegional writes them.
    for (int clase = 0; const double cambio : reforma.cambios)
        cambios[clase++]->setText((cambio > 0 ? "+" : "") + ConMarcaRegional(cambio));
    construcción->setText(Dinero(reforma.coste));
    // Upkeep and income are those of the stadium after the change; only the cost above belongs to
    // the change itself.
    mantenimiento->setText(Dinero(CosteSemanal(reforma.asientos)));
    ingreso->setText(Dinero(IngresoMáximo(reforma.asientos)));
}

void Estadio::Propuesta::Vaciar() const
{
    for (Etiqueta* cambio : cambios)
        cambio->clear();
    for (Etiqueta* importe : {construcción, mantenimiento, ingreso})
        importe->clear();
}
