/*
 * Shows a season as a grid of cards, one for the series and one for each week. The constructor
 * builds the labels and records each side of a match in lados_, with the match and side it stands
 * for, so that Pintar can fill them in one pass. Rellenar keeps the parsed season in temporada_,
 * which the links and buttons read when they are clicked, not when they are built. From that same
 * season a league table can be worked out and handed to the Clasificación browser.
 */
#include "browsers/ui/calendario.h"

#include "browsers/recuento.h"
#include "platform/reloj.h"

namespace {

constexpr int kCalendarioDeLiga = 75;
constexpr int kSemana = 80;
constexpr int kClasificación = 81;
constexpr int kClasificaciónConEstosDatos = 694;

constexpr int kTarjetasPorFila = 3;

/// Fifteen cards share the window, so their margins are slimmer than usual.
QWidget* TarjetaCeñida(const QString& nombre, QLayout* contenido)
{
    contenido->setContentsMargins(Medida(60), Medida(45), Medida(60), Medida(45));
    return Tarjeta(nombre, contenido);
}

} // namespace

Calendario::Calendario(Escritorio& escritorio, EntornoDeExplorador entorno)
    : Explorador(escritorio, "Calendario", Consulta::Calendario, std::move(entorno))
{
    auto* rejilla = Ceñida(Rejilla({{Serie()}}, std::vector(kTarjetasPorFila, 1)), 60);
    for (int semana = 1; semana <= kSemanasDeLiga; ++semana) {
        // The series' card holds the first cell, so week 1 goes to row 0, column 1, and week 14 to
        // row 4, column 2, which completes five rows of three.
        rejilla->addWidget(Semana(semana), semana / kTarjetasPorFila, semana % kTarjetasPorFila);
        rejilla->setRowStretch(semana / kTarjetasPorFila, 1);
    }
    // Cargar comes last because it empties the window and may reopen an entry at once, and both
    // write to labels that Serie and Semana have to create first.
    Cargar(Ranura(kCalendarioDeLiga), Rótulo("P76", ":"), rejilla);
}

QWidget* Calendario::Serie()
{
    número_->Centrada()->setFixedWidth(Medida(450));
    auto* irLigas = Botón("IrLigas", Ranura(kClasificación),
                          [this] { IrALaSerie(Consulta::Clasificación, temporada_.unidad); });
    auto* manual = Botón("ClasificaciónManual", Ranura(kClasificaciónConEstosDatos),
                         [this] { ClasificaciónManual_Click(); });
    Destacado(irLigas);
    for (QPushButton* botón : {irLigas, manual})
        botón->setFont(LetraEstrecha());

    // The series' name has the whole row, since the card is narrow and the season short.
    auto* nombre =
        Fila({Rótulo("P77", ":"), {RótuloDelNombre("dLeagueLevelUnitName")->ConLetra(Negrita(12)), 1}});
    auto* fecha = Ceñida(Columna({Fila({Rótulo("P79"), Hueco{}, Rótulo("P78", ":"), número_}),
                                  Ceñida(Fila({Ceñida(FechaDeDescarga(), 60), Hueco{}}))}),
                         30);
    return TarjetaCeñida(
        "Serie", Ceñida(Columna({Ceñida(nombre, 60), fecha, Ceñida(Fila({irLigas, manual}), 45)}), 30));
}

QWidget* Calendario::Semana(int semana)
{
    auto* título = Rótulo(Elemento("Semana", semana), Ranura(kSemana, ": " + QString::number(semana)));
    título->ConLetra(Negrita())->ConColor(color::kMarino);
    // Weeks have to be built in order, since Rellenar pairs fechas_ with the season's dates by
    // index.
    auto* fecha = fechas_.emplace_back(new Etiqueta(Elemento("dMatchDate", semana - 1)));
    fecha->ConColor(color::kTintaSuave)->ConLetra(Letra(7.5));

    auto* partidos = Ceñida(Rejilla({}, {1, 0, 0, 1}), 15);
    // Week 2 covers matches 4 to 7.
    for (int k = (semana - 1) * kPartidosPorSemana; k < semana * kPartidosPorSemana; ++k) {
        const Lado local = NuevoLado("dHome", k, &PartidoDeLiga::local);
        const Lado visitante = NuevoLado("dAway", k, &PartidoDeLiga::visitante);
        local.nombre->ALaDerecha()->setContentsMargins(0, 0, Medida(30), 0);
        visitante.nombre->setContentsMargins(Medida(30), 0, 0, 0);
        AñadirFila(partidos, {local.nombre, local.goles, visitante.goles, visitante.nombre});
    }
    return TarjetaCeñida(Elemento("Jornada", semana),
                         Ceñida(Columna({Fila({título, Hueco{}, fecha}), {partidos, 1}}), 30));
}

Calendario::Lado Calendario::NuevoLado(const QString& prefijo, int partido,
                                       Contendiente PartidoDeLiga::*contendiente)
{
    auto* nombre =
        (new Etiqueta(Elemento(prefijo + "TeamName", partido)))->ConLetra(LetraEstrecha())->Elidida();
    // Only the matches of the first week, 0 to 3, have names that work as links. The id is looked
    // up at the click, and IrAlEquipo ignores a 0.
    if (partido < kPartidosPorSemana)
        Enlace(nombre, [=, this] { IrAlEquipo((temporada_.partidos[partido].*contendiente).id); });

    auto* goles = Dato(Elemento(prefijo + "Goals", partido))->Centrada();
    goles->setContentsMargins({});
    goles->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    goles->setFixedWidth(Medida(225));
    lados_.push_back({nombre, goles, partido, contendiente});
    return lados_.back();
}

void Calendario::Rellenar(const QString&, const QString& respuesta)
{
    temporada_ = LeerTemporada(respuesta);
    vacío_ = false;
    Pintar(temporada_);
    // The dates are written only here; Pintar leaves them alone, so an emptying does not touch
    // them.
    for (int semana = 0; semana < kSemanasDeLiga; ++semana)
        fechas_[semana]->setText(temporada_.fechas[semana]);
}

void Calendario::VaciarDatos()
{
    vacío_ = true;
    Pintar({});
}

void Calendario::Pintar(const TemporadaDeLiga& temporada)
{
    número_->setText(temporada.número);
    for (const Lado& lado : lados_) {
        const Contendiente& contendiente = temporada.partidos[lado.partido].*lado.contendiente;
        lado.nombre->setText(contendiente.nombre);
        lado.goles->setText(contendiente.goles);
    }
}

void Calendario::ClasificaciónManual_Click()
{
    const QString& unidad = temporada_.unidad;
    // After an emptying temporada_ still holds the last season, so vacío_ is what stops a table
    // from being worked out for a series no longer shown.
    if (vacío_ || !Identificador(Consulta::Clasificación, unidad))
        return;
    Explorador& ligas = Otro(Consulta::Clasificación);
    // Ir finds the table in the cache that Guardar has just filled, so it is shown without a
    // download; when saving fails, the other browser is not opened.
    if (ligas.Guardar(unidad, ClasificaciónCalculada(temporada_, Ahora())))
        ligas.Ir(unidad);
}
