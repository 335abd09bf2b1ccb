#include "tools/capture/ui/captura.h"

#include "platform/portapapeles.h"
#include "platform/ui/formularios.h"

#include <QCheckBox>
#include <QTimer>

namespace {

constexpr int kCapturar = 126;
constexpr std::chrono::milliseconds kIntervalo(500);

/// What unticking leaves on the clipboard. It is no copy of the manager's.
const QString kEspacio = " ";

QCheckBox* CasillaSobreColor()
{
    auto* casilla = ConLeyenda(Nuevo<QCheckBox>("Capturar"), Ranura(kCapturar, ":"));
    // The caption ends in a colon, so the box goes after it.
    casilla->setLayoutDirection(Qt::RightToLeft);
    casilla->setFont(Negrita(10));
    FijarColor(*casilla, QPalette::WindowText, color::kBlanco);
    return casilla;
}

} // namespace

Captura::Captura()
{
    AlCambiarElPortapapeles(this, [this] { Atender(); });
}

QCheckBox* Captura::NuevaCasilla(Ventana& ventana, Evaluación evaluar)
{
    QCheckBox* casilla = casillas_.emplace_back(CasillaSobreColor());
    auto* reloj = new QTimer(casilla);
    reloj->setObjectName("Timer1");
    connect(reloj, &QTimer::timeout, this,
            [this, espera = Espera{&ventana, std::move(evaluar)}] { Esperar(espera); });
    connect(casilla, &QCheckBox::toggled, this, [this, reloj](bool marcada) {
        if (marcada) {
            reloj->start(kIntervalo);
        } else {
            reloj->stop();
            Detener();
        }
    });
    return casilla;
}

void Captura::Esperar(const Espera& espera)
{
    if (std::ranges::count(esperas_, espera.ventana, &Espera::ventana) == 0)
        esperas_.push_back(espera);
    // At every tick, because not every desktop tells a program in the background of a copy.
    Atender();
}

void Captura::Atender()
{
    if (esperas_.empty())
        return;
    const QString texto = TextoDelPortapapeles();
    if (texto.isEmpty() || texto == kEspacio)
        return;
    const Espera espera = std::move(esperas_.back());
    esperas_.pop_back();

    espera.ventana->Mostrar();
    espera.ventana->activateWindow();
    espera.evaluar(texto);
    PonerEnElPortapapeles({});
}

void Captura::Detener()
{
    esperas_.clear();
    for (QCheckBox* casilla : casillas_)
        casilla->setChecked(false);
    PonerEnElPortapapeles(kEspacio);
}
