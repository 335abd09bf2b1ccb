/*
 * Builds the login form and hands every request for a download to the one function it is given;
 * the page itself only collects the input and shows the time and one basic text of the snapshot.
 */
#include "myteam/ui/paginacargar.h"

#include "shared/textos.h"

namespace {

constexpr int kTítuloDePágina = 389;
constexpr int kActualizarDatos = 392;
constexpr int kOtrosManagers = 393;
constexpr int kCuándoUsarProxy = 751;
constexpr int kDóndeEstáElCódigo = 865;

} // namespace

PáginaCargar::PáginaCargar(const std::function<void()>& descargar)
    : PáginaDeLogi(0), Actualizar(Destacado(Botón("Actualizar", Ranura(kActualizarDatos), descargar)))
{
    Password->setEchoMode(QLineEdit::Password);
    Actualizar->setFont(Negrita(10));
    Actualizar->setMinimumHeight(Medida(450));
    // Enter in the first box only moves on, as the code is still to be typed; in the other two it
    // does what the button does.
    connect(Login, &QLineEdit::returnPressed, [this] { Password->setFocus(); });
    connect(Password, &QLineEdit::returnPressed, descargar);
    connect(Proxy, &QLineEdit::returnPressed, descargar);

    // Given as a function, the note is put together from Texto whenever it is called, not once
    // here.
    auto* código = Nota("P865", [] { return "<= " + Texto(kDóndeEstáElCódigo); })->ConLetra(Letra());
    auto* proxy = Nota("P751", [] { return '(' + Texto(kCuándoUsarProxy) + ')'; })->ConLetra(Letra());
    auto* formulario = Rejilla({{Rótulo("P390", "..."), Login},
                                {Rótulo("P391", "..."), Password, código},
                                {Hueco{}, Actualizar},
                                {Rótulo("P394", ":"), Proxy, proxy},
                                {Rótulo("P396", ":"), Campo(matriz::kBasics, 0)->Centrada(), dTiempo}},
                               {0, 2, 3});
    formulario->setContentsMargins(QMargins() + Medida(240));
    formulario->setSpacing(Medida(135));

    auto* otros = Nota("P393", Ranura(kOtrosManagers, " 2003_1_31_21_5_4.hrf -> 2003_01_31_21_05_04.hrf)."));
    Componer(Ranura(kTítuloDePágina), Columna({Tarjeta("Acceso", formulario),
                                               {new Dibujo("Ilustración", "estadio"), 1},
                                               otros->ConLetra(Letra())->Centrada()}));
    // The members create Proxy before the button, while the form shows it after, so the order is
    // set by hand.
    OrdenDeTabulación({Login, Password, Actualizar, Proxy});
}

void PáginaCargar::Mostrar(const Paneles& paneles)
{
    PáginaDeLogi::Mostrar(paneles);
    // dTiempo is a text of its own in Paneles, outside the arrays that Campo links, so the base
    // class does not fill it.
    dTiempo->setText(paneles.dTiempo);
}
