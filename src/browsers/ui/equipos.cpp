/*
 * Shows one team on a name bar and five cards, and fetches its logo separately. Each Casilla pairs
 * a label with a field of the team's record, and Pintar walks those pairs, so it fills or empties
 * the cards without knowing their layout. An answer is first shown with whatever logo can be read
 * for its id; Completar then downloads the logo, saves it and has the frame show the entry again,
 * which reads the logo back.
 */
#include "browsers/ui/equipos.h"

#include "browsers/logotipo.h"
#include "shared/servicios.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

constexpr int kEquipos = 626;

using Ficha = FichaDeEquipo;

// Call it once the grid is complete: only the rows that exist by then get an equal share of the
// height.
QGridLayout* ConFilasIguales(QGridLayout* rejilla)
{
    for (int fila = 0; fila < rejilla->rowCount(); ++fila)
        rejilla->setRowStretch(fila, 1);
    return rejilla;
}

} // namespace

Equipos::Equipos(Escritorio& escritorio, EntornoDeExplorador entorno)
    : Explorador(escritorio, "Equipos", Consulta::Equipo, std::move(entorno))
{
    auto* nombre = Fila({Rótulo("P1b", ":"),
                         {RótuloDelNombre("dEquipo")->ConLetra(Negrita(16)), 1},
                         Rótulo("P29"),
                         FechaDeDescarga()});
    auto* tarjetas = Rejilla({{Club(), Mánager(), Escudo()}}, {3, 3, 2});
    tarjetas->addWidget(Anuncio(), 1, 0, 1, 2);
    tarjetas->addWidget(Rachas(), 1, 2);
    // The cards must all exist by now: Cargar empties the window through Pintar, which uses the
    // logo and announcement widgets without testing for null.
    Cargar(Ranura(kEquipos), Rótulo("P2", " (teamID):"),
           Columna({Tarjeta("Nombre", nombre), {ConFilasIguales(tarjetas), 1}}));
}

QWidget* Equipos::Club()
{
    // The series is read from unidadActual_ at the click, so the button follows the team that
    // Pintar showed last.
    auto* irLigas = Botón(
        "IrLigas", [] { return "->"; }, [this] { IrALaSerie(Consulta::Clasificación, unidadActual_); });
    // With its height hint ignored, the button fits the row's height instead of adding to it.
    irLigas->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    auto* división = Ceñida(Fila({Casilla("dDivisión", &Ficha::división), Destacado(irLigas)}), 45);
    return Tarjeta("Club", ConFilasIguales(Rejilla(
                               {{Rótulo("P8", ":"), Casilla("dPaís", &Ficha::país)},
                                {Rótulo("P9", ":"), Casilla("dRegión", &Ficha::región)},
                                {Rótulo("P10", ":"), Casilla("dEstadio", &Ficha::estadio)},
                                {Rótulo("P12", ":"), división},
                                {Rótulo("P20", ":"), Casilla("dSigueenlaCopa", &Ficha::sigueEnLaCopa)},
                                {Rótulo("P13", ":"), Casilla("dClubdefans", &Ficha::clubDeFans)},
                                {Rótulo("P19", ":"), Casilla("dJugandodesde", &Ficha::jugandoDesde)}})));
}

QWidget* Equipos::Mánager()
{
    return Tarjeta(
        "Mánager",
        ConFilasIguales(Rejilla({{Rótulo("P14", ":"), Casilla("dDueño", &Ficha::dueño)},
                                 {Rótulo("P15", ":"), Casilla("dNombredeusuario", &Ficha::usuario)},
                                 {Rótulo("P11", ":"), Casilla("dIdioma", &Ficha::idioma)},
                                 {Rótulo("P25", ":"), Casilla("dHasSupporter", &Ficha::supporter)},
                                 {Rótulo("P26", ":"), Casilla("dICQ", &Ficha::icq)},
                                 {Rótulo("P27", ":"), Casilla("dSignupDate", &Ficha::fechaDePedido)},
                                 {Rótulo("P28", ":"), Casilla("dLastLoginDate", &Ficha::últimaConexión)}})));
}

QWidget* Equipos::Escudo()
{
    logotipo_ = Nuevo<QLabel>("Logotipo");
    logotipo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The box is as large as its logo, up to the room in the card.
    logotipo_->setMinimumSize(1, 1);
    Teñir(logotipo_, color::kNegro);
    // Picture and placeholder share the column; Pintar keeps one of them hidden, and a hidden
    // widget takes no room in the layout.
    auto* marco = Columna({{sinLogotipo_, 1}});
    marco->addWidget(logotipo_, 1, Qt::AlignCenter);
    auto* tarjeta = Tarjeta("Frame2", marco);
    tarjeta->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return tarjeta;
}

QWidget* Equipos::Rachas()
{
    const auto cifra = [this](const QString& nombre, Campo campo) {
        return Casilla(nombre, campo)->ConLetra(Negrita(14))->ConColor(color::kMarino)->Centrada();
    };
    const auto frase = [](const QString& nombre, const QString& sufijo = {}) {
        return Rótulo(nombre, sufijo)->Multilínea()->Centrada();
    };
    return Tarjeta("Rachas", Columna({frase("P21", ":"), cifra("dInvicto", &Ficha::invicto), frase("P22"),
                                      cifra("dVictorias", &Ficha::victorias), frase("P23"), Hueco{},
                                      frase("P16"), cifra("dFirmas", &Ficha::firmas), frase("P17")}));
}

QWidget* Equipos::Anuncio()
{
    asunto_ = Nuevo<QLineEdit>("dSubject");
    asunto_->setReadOnly(true);
    asunto_->setFont(Negrita(10));
    anuncio_ = Nuevo<QPlainTextEdit>("dBody");
    anuncio_->setReadOnly(true);
    anuncio_->setFont(Letra(9));
    anuncio_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* fecha = Casilla("dSendDate", &Ficha::fechaDelAnuncio)->Centrada();
    fecha->setFixedWidth(Medida(1900));
    auto* título = Rótulo("P30", ":")->ConLetra(Negrita())->ConColor(color::kMarino);
    return Tarjeta("Anuncio", Columna({Fila({título, Hueco{}, fecha}), asunto_, {anuncio_, 1}}));
}

Etiqueta* Equipos::Casilla(const QString& nombre, Campo campo)
{
    auto* casilla = Dato(nombre)->ConLetra(Negrita(8.5));
    casilla->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Registering the pair here is what gets the label filled and emptied; a label made with Dato
    // alone would be passed over by Pintar.
    casillas_.emplace_back(casilla, campo);
    return casilla;
}

void Equipos::Rellenar(const QString& id, const QString& respuesta)
{
    // When the answer gives no address for a logo, none is read for the id either, and the
    // placeholder appears instead.
    Pintar(LeerFichaDeEquipo(respuesta),
           DirecciónDelLogotipo(respuesta).isEmpty() ? QImage() : LeerLogotipo(id));
}

void Equipos::VaciarDatos()
{
    Pintar({}, {});
}

// Descargar waits for this after showing the answer, and only then enables the search button
// again. The strings are taken by value so that they last across the suspension.
QCoro::Task<> Equipos::Completar(QString id, QString respuesta)
{
    const QString dirección = DirecciónDelLogotipo(respuesta);
    if (dirección.isEmpty())
        co_return;
    Pasar(Fase::BajandoLogo);
    const QString descarga = co_await DescargarTexto(dirección);
    GuardarLogotipo(id, descarga);
    // The manager may have chosen another team meanwhile: Refrescar shows the entry selected now,
    // while the logo was saved under the id it was fetched for.
    Refrescar();
}

void Equipos::Pintar(const FichaDeEquipo& ficha, const QImage& logotipo)
{
    unidadActual_ = ficha.unidad;
    for (const auto& [casilla, campo] : casillas_) {
        // Member pointers are compared here, so what decides is which field the label stands for,
        // not the text in it.
        if (std::ranges::find(ficha.redactados, campo) != ficha.redactados.end())
            casilla->MostrarEntero(ficha.*campo);
        else
            casilla->setText(ficha.*campo);
    }
    asunto_->setText(ficha.asunto);
    // Setting the text leaves the cursor at the end, so a long subject would show its tail.
    asunto_->setCursorPosition(0);
    anuncio_->setPlainText(ficha.anuncio);
    logotipo_->setPixmap(QPixmap::fromImage(logotipo));
    logotipo_->setVisible(!logotipo.isNull());
    sinLogotipo_->setVisible(logotipo.isNull());
}
