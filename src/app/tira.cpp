#include "app/tira.h"

#include "app/barras.h"
#include "platform/ui/formularios.h"

namespace {

// Tall enough for the four rows of the rules bar.
constexpr int kAlto = 795;

struct Entrada {
    const char* nombre;
    int ranura;
    const char* arte;
    std::function<void()> acción;
};

/// A label over its icon; a click on either does the same.
QLayout* Montar(const Entrada& entrada)
{
    auto* rótulo = Rótulo(entrada.nombre, Ranura(entrada.ranura));
    rótulo->ConColor(color::kMarino)->ConLetra(Negrita())->Centrada();
    auto* icono = new Dibujo(QString(entrada.nombre) + '2', entrada.arte);
    AlPulsar(rótulo, entrada.acción);
    AlPulsar(icono, entrada.acción);
    return Ceñida(Columna({rótulo, {icono, 1}}));
}

} // namespace

Tira::Tira(const Navegación& navegación) : navegación_(navegación), capas_(Ceñida(new QGridLayout))
{
    setObjectName("Borde(0)");
    setFixedHeight(Alto(kAlto));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Teñir(this, color::kCielo);

    const auto barra = [this](CreadorDeBarra crear) { return [this, crear] { MostrarBarra(crear); }; };
    const auto abrir = [&](Destino destino) { return std::bind_front(navegación.abrir, destino); };
    const Entrada entradas[] = {
        {"MLogin", 625, "miequipo", abrir(Destino::Logi)},
        {"MEquipos", 626, "equipos", abrir(Destino::Equipos)},
        {"MLigas", 627, "clasificaciones", abrir(Destino::Ligas)},
        {"MCalendario", 628, "calendarios", abrir(Destino::Calendario)},
        {"P629", 629, "utilidades", barra(BarraDeUtilidades)},
        {"P643", 643, "tutoriales", barra(BarraDeTutoriales)},
        {"P644", 644, "reglas", barra(BarraDeReglas)},
        {"MIdiomas", 689, "idiomas", abrir(Destino::Idiomas)},
    };
    auto* menú = Ceñida(Fila({}), 120);
    menú_ = menú;
    menú->setContentsMargins(Medida(90), Medida(30), Medida(150), Medida(45));
    for (const Entrada& entrada : entradas)
        menú->addLayout(Montar(entrada), 1);

    auto* logo = new Dibujo("Image1", "logo");
    logo->setFixedWidth(Medida(1440));
    AlPulsar(logo, abrir(Destino::Inicial));
    menú->addWidget(logo);

    auto* banda = new Dibujo("Image2", "banda", Dibujo::Ajuste::Estirado);
    banda->setFixedHeight(Alto(60));

    capas_->addLayout(Columna({banda, {menú, 1}}), 0, 0);
    setLayout(capas_);
    AjustarAnchoMínimo();
}

void Tira::Rotular()
{
    ::Rotular(*this);
    AjustarAnchoMínimo();
}

void Tira::AjustarAnchoMínimo()
{
    // The strip ignores its size hint, and the bars laid over it shrink their letters to fit; the menu's
    // labels keep theirs, so the strip keeps the width they need.
    menú_->invalidate();
    setMinimumWidth(menú_->minimumSize().width());
}

void Tira::MostrarBarra(CreadorDeBarra crear)
{
    QWidget*& barra = barras_[crear];
    if (!barra) {
        barra = crear(navegación_);
        capas_->addWidget(barra, 0, 0);
    }
    barra->show();
}
