/*
 * Lays out the window for one series and refills it from each answer. The constructor builds the
 * widgets once: Serie() makes the heading card and Tabla() the grid, noting the labels and lines
 * that change in celdas_ and zonas_. Rellenar() then parses an answer, Pintar() writes its values
 * through celdas_, and Marcar() shows or hides what zonas_ holds. The link of each team and the
 * calendar button read idsFilas_ and unidadActual_ only when they are used, so they follow the
 * last answer.
 */
#include "browsers/ui/ligas.h"

#include "shared/textos.h"

namespace {

constexpr int kEquipo = 1;
constexpr int kPaís = 8;
constexpr int kClasificaciónDeLiga = 44;
constexpr int kCampeón = 58;
constexpr int kAscensoOPromoción = 59;
constexpr int kPromoción = 60;
constexpr int kDescenso = 61;
constexpr int kCalendario = 63;
constexpr int kAscenso = 147;

// The order is that of the grid's columns, and kColumnas is the width that a zone's line spans.
enum ColumnaDeLiga { kPosición, kNombre, kJugados, kAFavor, kEnContra, kPuntos, kZona, kColumnas };
// These index zonas_, so their order must match the rows of kZonas in AñadirZonas(), which fills
// it.
enum ZonaDeLiga { kDelPrimero, kDelSegundo, kDePromoción, kDeDescenso };

/// The grid has a row of heads, and under each place a thin row for a zone's line.
int FilaDeRejilla(int puesto)
{
    // Place 0 lies in row 1, place 1 in row 3 and place 7 in row 15. The even rows from 2 on are
    // the thin ones.
    return 1 + 2 * puesto;
}

int RanuraDe(PremioDeSerie premio)
{
    // Indexed by the value of the prize, so the order here must follow that of PremioDeSerie.
    constexpr int kRanurasDePremio[] = {kCampeón, kAscensoOPromoción, kAscenso};
    return kRanurasDePremio[static_cast<int>(premio)];
}

} // namespace

Ligas::Ligas(Escritorio& escritorio, EntornoDeExplorador entorno)
    : Explorador(escritorio, "Ligas", Consulta::Clasificación, std::move(entorno))
{
    Cargar(Ranura(kClasificaciónDeLiga), Rótulo("P45"),
           Columna({Serie(), {Tabla(), 1}, Fila({Hueco{}, Rótulo("P62"), FechaDeDescarga()})}));
}

QWidget* Ligas::Serie()
{
    // A long country takes the room that a short series leaves.
    país_->Holgada()->setMinimumWidth(Medida(1700));
    for (Etiqueta* nivel : {nivel_, últimoNivel_})
        nivel->Centrada()->setFixedWidth(Medida(450));
    // The button keeps no unit of its own: it reads unidadActual_ when pressed.
    auto* irCalendario = Botón("IrCalendario", Ranura(kCalendario),
                               [this] { IrALaSerie(Consulta::Calendario, unidadActual_); });
    irCalendario->setMinimumWidth(Medida(1400));
    return Tarjeta("Serie", Fila({Rótulo("P50", ":"),
                                  {RótuloDelNombre("dLeagueLevelUnitName")->ConLetra(Negrita(16)), 1},
                                  Rótulo("P51", Ranura(kPaís, ":")),
                                  país_,
                                  Rótulo("P52", ":"),
                                  nivel_,
                                  Rótulo("P53"),
                                  últimoNivel_,
                                  Destacado(irCalendario)}));
}

QWidget* Ligas::Tabla()
{
    // One entry for each column of ColumnaDeLiga, from kPosición to kZona.
    auto* tabla = Rejilla({}, {2, 14, 3, 2, 2, 3, 6});
    tabla->setVerticalSpacing(Medida(20));
    tabla->setHorizontalSpacing(Medida(45));
    const auto encabezar = [tabla](Etiqueta* rótulo, int columna, int columnas = 1) {
        rótulo->ConLetra(Negrita(9))->ConColor(color::kTintaSuave)->setMargin(Medida(45));
        tabla->addWidget(rótulo, 0, columna, 1, columnas);
    };
    encabezar(Rótulo("P54", Ranura(kEquipo)), kNombre);
    encabezar(Rótulo("P55")->Centrada(), kJugados);
    // One head spans both goal columns, kAFavor and kEnContra.
    encabezar(Rótulo("P56")->Centrada(), kAFavor, 2);
    encabezar(Rótulo("P57")->Centrada(), kPuntos);
    for (int fila = 0; fila < kEquiposPorSerie; ++fila)
        AñadirPuesto(*tabla, fila);
    AñadirZonas(*tabla);
    return Tarjeta("Puestos", tabla);
}

void Ligas::AñadirPuesto(QGridLayout& tabla, int fila)
{
    // Makes a label, places it and records it in celdas_ with the member it shows, so that
    // Pintar() can fill the whole table in one loop. It returns the label for further styling.
    const auto celda = [&](const QString& matriz, int columna, QString PuestoDeLiga::*campo) {
        auto* etiqueta = Dato(Elemento(matriz, fila))->ConLetra(Letra(11));
        // With its own width ignored, a long text does not widen its column.
        etiqueta->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        tabla.addWidget(etiqueta, FilaDeRejilla(fila), columna);
        celdas_.push_back({etiqueta, fila, campo});
        return columna == kNombre ? etiqueta : etiqueta->Centrada();
    };
    celda("dPosition", kPosición, &PuestoDeLiga::posición)
        ->ConLetra(Negrita(11))
        ->ConFondo(color::kAcero)
        ->ConColor(color::kBlanco);
    // The link captures the row and not the team's id, because Pintar() replaces the ids with each
    // answer.
    Enlace(celda("dTeamName", kNombre, &PuestoDeLiga::equipo), [this, fila] { IrAlEquipo(idsFilas_[fila]); });
    celda("dMatches", kJugados, &PuestoDeLiga::jugados);
    celda("dGoalsFor", kAFavor, &PuestoDeLiga::aFavor);
    celda("dGoalsAgainst", kEnContra, &PuestoDeLiga::enContra);
    celda("dPoints", kPuntos, &PuestoDeLiga::puntos)->ConLetra(Negrita(12))->ConFondo(color::kLínea);
    // Only the rows of places stretch, so spare height never goes to the thin rows between them.
    tabla.setRowStretch(FilaDeRejilla(fila), 1);
}

void Ligas::AñadirZonas(QGridLayout& tabla)
{
    constexpr QColor kSube{30, 128, 66};
    constexpr QColor kPeligra{186, 98, 0};
    constexpr QColor kBaja{190, 44, 44};
    // Places count from 0. The label covers primero to último, while the line goes under
    // líneaBajo, which can lie above the zone: places 4 and 5 are parted from the rest by the line
    // under place 3.
    constexpr struct {
        int primero;
        int último;
        int líneaBajo;
        int ranura;
        QColor color;
    } kZonas[] = {{0, 0, 0, kAscenso, kSube},
                  {1, 1, 1, kAscenso, kSube},
                  {4, 5, 3, kPromoción, kPeligra},
                  {6, 7, 5, kDescenso, kBaja}};

    const int grosor = Medida(25);
    for (int i = 0; const auto& zona : kZonas) {
        // What the leader wins depends on the series shown, and stays with it whatever is relabelled.
        auto* rótulo =
            Rótulo(Elemento("Info", i),
                   i == kDelPrimero ? [this] { return Texto(RanuraDe(premio_)); } : Ranura(zona.ranura));
        rótulo->ConFondo(zona.color)->ConColor(color::kBlanco)->ConLetra(Negrita(9))->Centrada();
        // The span includes the thin rows in between. Places 4 and 5 lie in rows 9 and 11, so
        // their label takes 3 rows.
        tabla.addWidget(rótulo, FilaDeRejilla(zona.primero), kZona,
                        FilaDeRejilla(zona.último) - FilaDeRejilla(zona.primero) + 1, 1);
        // The label and the line of a zone share its index in their names, so i moves on only at
        // this last use.
        auto* línea = Nuevo<QWidget>(Elemento("Línea", i++));
        línea->setFixedHeight(grosor);
        Teñir(línea, zona.color);
        tabla.addWidget(línea, FilaDeRejilla(zona.líneaBajo) + 1, 0, 1, kColumnas);
        zonas_.push_back({rótulo, línea});
    }
    // A row with nothing visible would lose its gaps, and the table would shift with the zones.
    for (int puesto = 1; puesto < kEquiposPorSerie; ++puesto) {
        // For place 1 this fills row 2. The filler is not recorded in zonas_, so neither Marcar()
        // nor VaciarDatos() hides it.
        auto* hueco = new QWidget;
        hueco->setFixedHeight(grosor);
        tabla.addWidget(hueco, FilaDeRejilla(puesto) - 1, kZona);
    }
}

void Ligas::Rellenar(const QString&, const QString& respuesta)
{
    const ClasificaciónDeLiga clasificación = LeerClasificación(respuesta);
    unidadActual_ = clasificación.unidad;
    Pintar(clasificación);
    Marcar(ZonasDe(clasificación.nivel, clasificación.últimoNivel));
}

void Ligas::VaciarDatos()
{
    // A default table resets the texts and the row ids by the same path as a real one. Pintar()
    // does not touch the zones, so they are hidden apart.
    Pintar({});
    for (const auto& [rótulo, línea] : zonas_) {
        rótulo->hide();
        línea->hide();
    }
}

void Ligas::Pintar(const ClasificaciónDeLiga& clasificación)
{
    país_->setText(clasificación.país);
    nivel_->setText(clasificación.nivel);
    últimoNivel_->setText(clasificación.últimoNivel);
    // Each cell carries a pointer to the member it shows, so one loop serves every column.
    for (const auto& [etiqueta, fila, campo] : celdas_)
        etiqueta->setText(clasificación.puestos[fila].*campo);
    // The loop above reads puestos by row up to kEquiposPorSerie - 1, and this writes one id for
    // each of its entries, so puestos must have exactly that many.
    std::ranges::transform(clasificación.puestos, idsFilas_.begin(), &PuestoDeLiga::id);
}

void Ligas::Marcar(const ZonasDeLiga& zonas)
{
    const auto marcar = [this](ZonaDeLiga zona, bool conRótulo, bool conLínea) {
        zonas_[zona].rótulo->setVisible(conRótulo);
        zonas_[zona].línea->setVisible(conLínea);
    };
    // With this prize the first two places go up together: the leader's line is hidden and the one
    // under the second place closes the zone. With another prize the leader stands alone, above
    // its own line.
    const bool subenDos = zonas.premio == PremioDeSerie::Ascenso;
    // This must come before Rotular(), since the leader's label takes its text from premio_.
    premio_ = zonas.premio;
    Rotular(*zonas_[kDelPrimero].rótulo);
    marcar(kDelPrimero, true, !subenDos);
    marcar(kDelSegundo, subenDos, subenDos);
    marcar(kDePromoción, zonas.promoción, zonas.promoción);
    marcar(kDeDescenso, zonas.descenso, zonas.descenso);
}
