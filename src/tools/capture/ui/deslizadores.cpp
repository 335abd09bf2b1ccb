/*
 * Builds the cards with sliders that describe a player and keeps each figure in step with its
 * slider. A slider's valueChanged ends the blank state, rewrites the figure and then tells the
 * listener. Deslizadores lays the cards out in a grid, finds them by slot and fills the skills
 * from a copied page. A blank value reads as 0 without the slider having to stand there.
 */
#include "tools/capture/ui/deslizadores.h"

#include "platform/ui/formularios.h"
#include "shared/edades.h"
#include "shared/niveles.h"
#include "shared/ranuras.h"
#include "tools/capture/paginadejugador.h"
#include "tools/capture/ui/barradenivel.h"

namespace {

QSlider* BarraPara(int ranura)
{
    // The parameter shares its name with the namespace, but before "::" the compiler does not
    // consider variables.
    switch (ranura) {
    case ranura::kForma:
        return new BarraDeNivel(0, kMejorForma);
    case ranura::kCondición:
        return new BarraDeNivel(0, 9);
    case ranura::kEdad:
        return new BarraDeNivel(kEdadMínima, kEdadMáxima);
    default:
        return new BarraDeNivel(0, kNivelMáximo);
    }
}

} // namespace

Deslizador::Deslizador(int índice, int ranura, std::function<void()> alCambiar)
    : barra_(BarraPara(ranura)), cifra_(new Etiqueta(Elemento("Valor", índice)))
{
    auto* nombre = Rótulo('P' + QString::number(ranura));
    nombre->ConLetra(Negrita())->ConColor(color::kMarino)->Centrada();
    ConLeyenda(barra_, Ranura(ranura))->setObjectName(Elemento("Valores", índice));
    cifra_->ConLetra(Negrita(14))->Centrada();
    setLayout(Columna({nombre, {barra_, 1}, cifra_}));
    layout()->setContentsMargins(Medida(30), Medida(90), Medida(30), Medida(45));

    // Age is a plain number, so it gets neither the range of levels nor a level word.
    if (ranura != ranura::kEdad) {
        setToolTip(QString("(de 0 a %1)").arg(barra_->maximum()));
        nombre->setToolTip(toolTip());
        ConPista(cifra_, [this] { return PalabraDeNivel(barra_->value()); });
    }
    // The slider took its first value before anything was connected, so the figure has to be
    // written here once.
    Escribir();
    const auto cambiar = [this, alCambiar] {
        // The flag is cleared first, since both Escribir and a listener that calls Valor depend on
        // it.
        enBlanco_ = false;
        Escribir();
        if (alCambiar)
            alCambiar();
    };
    // Only a new value counts: a press that leaves the slider where it stands keeps a blank value blank,
    // so a captured player is not given the form of the last one by a stray click.
    connect(barra_, &QSlider::valueChanged, this, cambiar);
}

int Deslizador::Valor() const
{
    return enBlanco_ ? 0 : barra_->value();
}

void Deslizador::Acercar(int valor)
{
    // QSlider clamps the value, so 0 takes the age slider to kEdadMínima.
    barra_->setValue(valor);
}

void Deslizador::Proponer(int valor)
{
    // This is where kDatoIlegible is dropped: -1 lies below the range, and the slider stays put.
    if (valor >= barra_->minimum() && valor <= barra_->maximum())
        barra_->setValue(valor);
}

void Deslizador::Vaciar()
{
    // The slider does not move and alCambiar is not called.
    enBlanco_ = true;
    Escribir();
}

void Deslizador::Escribir()
{
    cifra_->setText(enBlanco_ ? QString() : QString::number(Valor()));
    Rotular(*cifra_);
}

Deslizadores::Deslizadores(const std::vector<int>& ranuras, int porFila, std::function<void()> alCambiar)
{
    auto* rejilla = Ceñida(new QGridLayout(this), 60);
    for (int i = 0; const int ranura : ranuras) {
        auto* deslizador = new Deslizador(i, ranura, alCambiar);
        // A slot should be listed once, as a second card would take the place of the first in the
        // map.
        deslizadores_[ranura] = deslizador;
        // With five to a row, card 7 goes to row 1, column 2.
        rejilla->addWidget(deslizador, i / porFila, i % porFila);
        rejilla->setColumnStretch(i % porFila, 1);
        ++i;
    }
}

void Deslizadores::Bajar()
{
    for (const auto& [ranura, deslizador] : deslizadores_)
        deslizador->Acercar(0);
}

void Deslizadores::CapturarHabilidades(const QString& texto)
{
    // De throws for a slot without a slider, so this needs all eight skills among the slots given.
    for (int habilidad = ranura::kCondición; habilidad <= ranura::kBalónParado; ++habilidad) {
        const std::optional<int> nivel = CapturarHabilidad(texto, habilidad);
        // The move to 0 may fire valueChanged, which ends the blank state, so Vaciar has to come
        // after it. An unreadable level is -1 here, not missing, and changes nothing.
        De(habilidad).Proponer(nivel.value_or(0));
        if (!nivel)
            De(habilidad).Vaciar();
    }
}
