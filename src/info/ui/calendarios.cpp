/*
 * Shows a month as a grid of day cells, with the key of colours and the lists of winners in the
 * corner left free at the bottom. Cuadrícula() creates the cells once and keeps them in días_, in
 * the order of the array that MesDeAgenda() returns. PintarMes() then only hands them new
 * contents, once at the start and again whenever another month is chosen.
 */
#include "info/ui/calendarios.h"

#include "info/palmares.h"
#include "info/ui/casilladedia.h"
#include "platform/reloj.h"
#include "platform/ui/formularios.h"

#include <QComboBox>

namespace {

// The 37 cells need five full weeks and a sixth of two days.
constexpr int kSemanasDelMes = 6;

std::vector<Pieza> Encabezados()
{
    const QColor amarillo = ColorDelDía(ClaseDeDía::Selecciones);
    // Most inks repeat the colour of the kind of day usual in that column. Monday is ordinary in
    // the usual week, yet has the yellow of Selecciones, a kind that it takes only on the dates
    // listed as exceptions.
    const std::pair<const char*, QColor> días[] = {{"Lunes", amarillo},
                                                   {"Martes", color::kTinta},
                                                   {"Miércoles", ColorDelDía(ClaseDeDía::Copa)},
                                                   {"Jueves", color::kTinta},
                                                   {"Viernes", amarillo},
                                                   {"Sábado", ColorDelDía(ClaseDeDía::Liga)},
                                                   {"Domingo", ColorDelDía(ClaseDeDía::Festivo)}};
    std::vector<Pieza> encabezados;
    for (const auto& [nombre, tinta] : días) {
        auto* encabezado =
            (new Etiqueta(nombre, nombre))->ConLetra(Negrita(11))->ConColor(tinta)->Perfilada()->Centrada();
        // With the width ignored, a long name such as "Miércoles" does not make its column wider
        // than the others.
        encabezado->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        encabezados.emplace_back(encabezado);
    }
    return encabezados;
}

QWidget* ClaveDeColores()
{
    // The samples get their colours from ConColorDelDía(), as the cells do, so a change there
    // reaches the key too.
    const auto muestra = [](const QString& nombre, const QString& texto, ClaseDeDía clase) {
        return ConColorDelDía(new Etiqueta(nombre, texto), clase)->ConLetra(Negrita(7.5))->Centrada();
    };
    auto* filas = Columna({Fila({muestra("Label9", "Liga", ClaseDeDía::Liga),
                                 muestra("Label10", "Copa/Amistosos", ClaseDeDía::Copa)}),
                           Fila({muestra("Label11", "Selecciones", ClaseDeDía::Selecciones),
                                 muestra("Label12", "Festivos", ClaseDeDía::Festivo),
                                 muestra("Label14", "HOY", ClaseDeDía::Hoy)})});
    filas->setSpacing(Medida(45));
    filas->setContentsMargins(QMargins() + Medida(60));
    return Tarjeta("Leyenda", filas);
}

QWidget* Palmarés()
{
    const struct {
        QString nombre;
        QString competición;
        QString arte;
        QString campeones;
    } listas[] = {
        {"Label13", "Copa", "clasificaciones", CampeonesDeCopa()},
        {"Label8", "Liga", "balon", CampeonesDeLiga()},
        {"Label15", "Copa del Mundo", "mundial", CampeonesDelMundo()},
        {"Label16", "Copa del Mundo Sub-20", "estrella", CampeonesDelMundoSub20()},
    };
    auto* rejilla = Rejilla({}, {0, 1});
    for (const auto& lista : listas) {
        // The picture's name derives from that of the list: "Label13" gives "TrofeoLabel13".
        auto* trofeo = new Dibujo("Trofeo" + lista.nombre, lista.arte);
        trofeo->setFixedSize(Medida(210), Medida(210));
        // The lists have no heading, so the hints on the picture and on the text are what name the
        // competition.
        trofeo->setToolTip(lista.competición);
        auto* campeones =
            (new Etiqueta(lista.nombre, lista.campeones))->ConLetra(LetraEstrecha(7.5))->Multilínea();
        campeones->setToolTip(lista.competición);
        AñadirFila(rejilla, {trofeo, campeones});
    }
    rejilla->setSpacing(Medida(45));
    rejilla->setContentsMargins(QMargins() + Medida(60));
    auto* tarjeta = Tarjeta("Palmarés", rejilla);
    // Its own idea of a size is narrow and tall, and would make the window scroll.
    tarjeta->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return tarjeta;
}

} // namespace

Calendarios::Calendarios(Escritorio& escritorio)
    : Ventana(escritorio, "Calendarios"), mes_(Nuevo<QComboBox>("Mes"))
{
    mes_->addItems({"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre",
                    "Octubre", "Noviembre", "Diciembre"});
    mes_->setMaxVisibleItems(mes_->count());
    mes_->setFont(Negrita(11));
    // Set before the signal is connected, because PintarMes() indexes días_, which stays empty
    // until Cuadrícula() has run. The first painting is therefore called by hand at the end.
    mes_->setCurrentIndex(Ahora().date().month() - 1);
    connect(mes_, &QComboBox::currentIndexChanged, [this] { PintarMes(); });

    auto* año = (new Etiqueta("Año", QString::number(kAñoDeLaAgenda)))
                    ->ConLetra(Negrita(13.5))
                    ->ConColor(color::kBlanco);
    Componer([] { return "Calendario"; }, Cuadrícula(), Ceñida(Fila({mes_, año}), 120));
    PintarMes();
}

QLayout* Calendarios::Cuadrícula()
{
    auto* rejilla = Rejilla({Encabezados()}, std::vector(kDíasPorSemana, 1));
    rejilla->setSpacing(Medida(36));
    for (int i = 0; i < kCasillasDelMes; ++i) {
        días_.push_back(new CasillaDeDía(Elemento("Día", i)));
        // Row 0 holds the names of the days. Cell 36, the last, goes in row 6, column 1.
        const int fila = 1 + i / kDíasPorSemana;
        rejilla->addWidget(días_.back(), fila, i % kDíasPorSemana);
        rejilla->setRowStretch(fila, 1);
        rejilla->setRowMinimumHeight(fila, Medida(825));
    }
    // The honours take the part of the last week that no month reaches.
    constexpr int kDíasDeLaÚltima = kCasillasDelMes % kDíasPorSemana;
    // 37 % 7 is 2, so days reach only columns 0 and 1 of row 6. The key goes below them in row 7,
    // and the honours take columns 2 to 6 of both rows.
    rejilla->addWidget(ClaveDeColores(), kSemanasDelMes + 1, 0, 1, kDíasDeLaÚltima);
    rejilla->addWidget(Palmarés(), kSemanasDelMes, kDíasDeLaÚltima, 2, kDíasPorSemana - kDíasDeLaÚltima);
    return rejilla;
}

void Calendarios::PintarMes()
{
    // The combo box counts from 0 and the agenda from 1. The clock is read at each painting, so
    // the mark of today is brought up to date whenever the month changes.
    const auto casillas = MesDeAgenda(mes_->currentIndex() + 1, Ahora().date());
    // Both sides hold kCasillasDelMes entries, and an empty one hides its cell.
    for (size_t i = 0; i < casillas.size(); ++i)
        días_[i]->Poner(casillas.at(i));
}
