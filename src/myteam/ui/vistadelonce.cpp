/*
 * Shows the picks on a pitch, with three roles and four substitutes below it. While the
 * constructor builds the layout, each label is registered under its place number in nombres_ or
 * notas_. Mostrar then walks both maps, so the layout alone decides which places are filled in.
 */
#include "myteam/ui/vistadelonce.h"

#include "myteam/ui/campo.h"
#include "myteam/ui/vistadejugadores.h"

namespace {

constexpr int kMiAlineación = 704;

} // namespace

VistaDelOnce::VistaDelOnce(int anchoDelBotón)
{
    setObjectName("Menú(8)");
    Teñir(this, color::kPapel);
    auto* campo = CampoDeJuego(
        "b", [this](int plaza) { return Nombre(plaza); },
        [this](int plaza) { return notas_[plaza] = Dato(Elemento("PJugador", plaza)); });
    // The stretches add up to 8, so each role gets 2/8 of the width, a quarter, like each of the
    // four substitutes below.
    auto* cargos = Fila(
        {{Hueco{}, 1}, {Cargo("P705", 18), 2}, {Cargo("P706", 12), 2}, {Cargo("P707", 17), 2}, {Hueco{}, 1}});
    auto* suplentes = Fila({Cargo("P708", 14), Cargo("P709", 15), Cargo("P710", 16), Cargo("P711", 13)});

    const auto nota = [](const char* nombre) {
        return Rótulo(nombre)->ConLetra(Letra(7))->ConColor(color::kTintaSuave);
    };
    auto* notas = Ceñida(Columna({Ceñida(Fila({nota("P712"), nota("P713"), Hueco{}}), 45), nota("P466b")}));
    notas->setContentsMargins(0, 0, anchoDelBotón, 0);

    const Leyenda título = Ranura(kMiAlineación, ":");
    ConLeyenda(this, título);
    setLayout(Encabezado(título, color::kAcero, Columna({{campo, 1}, cargos, suplentes, notas})));
}

Etiqueta* VistaDelOnce::Nombre(int plaza)
{
    // Each place number must be used once: a second label would take over the entry, and the first
    // would no longer be filled in.
    return nombres_[plaza] = Dato(Elemento("Jugador", plaza))->ConFondo(color::kBlanco)->Centrada();
}

QWidget* VistaDelOnce::Cargo(const QString& rótulo, int plaza)
{
    auto* título = Rótulo(rótulo)->ConLetra(Letra(7.5))->ConColor(color::kMarino)->Centrada();
    Etiqueta* nombre = Nombre(plaza)->Encogible(VistaDeJugadores::LetraDeTabla(kCuerpo, true));
    auto* caja = Tarjeta(Elemento("Cargo", plaza), Ceñida(Columna({título, nombre})));
    caja->layout()->setContentsMargins(Medida(45), Medida(30), Medida(45), Medida(15));
    // With its width hint ignored, a long name cannot widen its card at the cost of the others.
    caja->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return caja;
}

void VistaDelOnce::Mostrar(const QMap<int, PlazaDelOnce>& once)
{
    // Reading a missing place from a const QMap gives a default value and inserts nothing, so a
    // place without a pick is blanked.
    for (const auto& [plaza, nombre] : nombres_)
        nombre->setText(once[plaza].nombre);
    for (const auto& [plaza, nota] : notas_) {
        nota->setText(once[plaza].nota);
        nota->setHidden(nota->text().isEmpty());
    }
    show();
}
