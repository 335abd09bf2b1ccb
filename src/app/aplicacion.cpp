/*
 * Starts the program and creates its windows on demand. `La` looks a window up by its class and
 * has `Crear` make it the first time, with the constructor arguments that its kind needs. Windows
 * reach one another through lambdas that call `La` when they run and not when they are made, so no
 * order of creation has to be kept among them. The main window must exist before any `Crear`,
 * since new windows are given its desktop.
 */
#include "app/aplicacion.h"

#include "app/idiomas.h"
#include "browsers/ui/calendario.h"
#include "browsers/ui/equipos.h"
#include "browsers/ui/ligas.h"
#include "info/ui/calendarios.h"
#include "info/ui/consejos.h"
#include "info/ui/equivalencias.h"
#include "info/ui/inicial.h"
#include "info/ui/reglamento.h"
#include "myteam/ui/logi.h"
#include "shared/ajustes.h"
#include "shared/textos.h"
#include "tools/calculators/ui/contraataque.h"
#include "tools/calculators/ui/entreno.h"
#include "tools/calculators/ui/estadio.h"
#include "tools/calculators/ui/porteros.h"
#include "tools/calculators/ui/posesion.h"
#include "tools/calculators/ui/premios.h"
#include "tools/calculators/ui/taquillaje.h"
#include "tools/calculators/ui/valos.h"
#include "tools/capture/ui/precios.h"
#include "tools/capture/ui/transferencias.h"
#include "tools/capture/ui/valors.h"

template <class V>
V& Aplicación::La()
{
    // A first lookup inserts a null pointer. The reference stays good while `Crear` runs, even if
    // that adds other windows, as a map does not move its entries.
    Ventana*& ventana = ventanas_[typeid(V)];
    if (!ventana)
        ventana = Crear<V>();
    return static_cast<V&>(*ventana);
}

template <class V>
V* Aplicación::Crear()
{
    if constexpr (std::is_constructible_v<V, Escritorio&, Captura&>)
        return new V(principal_->Hijas(), captura_);
    else if constexpr (std::derived_from<V, Explorador>)
        return new V(principal_->Hijas(), EntornoDeExploradores());
    else
        return new V(principal_->Hijas());
}

template <>
Idiomas* Aplicación::Crear()
{
    return new Idiomas(principal_->Hijas(), [this] { principal_->Menús(); });
}

// Has to stand above `Crear<Estadio>`, whose use of `La<Logi>` would otherwise instantiate the
// general version first.
template <>
Logi* Aplicación::Crear()
{
    return new Logi(
        principal_->Hijas(),
        {[this](qint64 tsi, int forma) { La<Porteros>().Recibir(tsi, forma); },
         [this](const PeticiónHAM& jugador, qint64 tsi) { La<Precios>().Recibir(jugador, tsi); }});
}

template <>
Estadio* Aplicación::Crear()
{
    return new Estadio(principal_->Hijas(), [this] { return La<Logi>().Aforo(); });
}

// The proxy is asked for through a function because `red_` is built while `principal_` is still
// null, when no window can be created yet.
Aplicación::Aplicación(QSize área) : red_([this] { return La<Logi>().Proxy(); })
{
    LlenarTextos();
    // Kept apart from `IdiomaActual`, since `Ninguno` is what marks a start without a stored
    // language further down.
    const Idioma guardado = IdiomaGuardado();
    IdiomaActual = guardado == Idioma::Ninguno ? Idioma::Español : guardado;
    InstalarFormularios(área, Texto);
    principal_ = std::make_unique<Principal>(
        Navegación{[this](Destino destino) { Abrir(destino); },
                   [this](int capítulo) { La<Reglamento>().Rellenar(capítulo); }});
    CrearAjustes();

    // Chooses Spanish as if its button had been clicked, which stores it and hides the window; the
    // line below then shows that window again for another choice. Closing it without one leaves
    // Spanish stored, so the next start opens `Logi`.
    if (guardado == Idioma::Ninguno)
        La<Idiomas>().Botón_Idioma_Click(Idioma::Español);
    Abrir(guardado == Idioma::Ninguno ? Destino::Idiomas : Destino::Logi);
}

EntornoDeExplorador Aplicación::EntornoDeExploradores()
{
    return {.conectado = [this] { return La<Logi>().Conectado(); },
            .servidor = [this] { return La<Logi>().Servidor(); },
            .iniciarSesión =
                [this] {
                    La<Logi>().Mostrar();
                    return La<Logi>().Actualizar_Click();
                },
            .explorador = [this](Consulta consulta) -> Explorador& {
                if (consulta == Consulta::Equipo)
                    return La<Equipos>();
                if (consulta == Consulta::Clasificación)
                    return La<Ligas>();
                return La<Calendario>();
            }};
}

void Aplicación::Abrir(Destino destino)
{
    // Without a default, a compiler that checks switches can point out a `Destino` that has no
    // case here.
    switch (destino) {
    case Destino::Equipos:
        return La<Equipos>().Mostrar();
    case Destino::Ligas:
        return La<Ligas>().Mostrar();
    case Destino::Calendario:
        return La<Calendario>().Mostrar();
    case Destino::Logi:
        return La<Logi>().Mostrar();
    case Destino::Idiomas:
        return La<Idiomas>().Mostrar();
    case Destino::Inicial:
        return La<Inicial>().Mostrar();
    case Destino::Calendarios:
        return La<Calendarios>().Mostrar();
    case Destino::Consejos:
        return La<Consejos>().Mostrar();
    case Destino::Equivalencias:
        return La<Equivalencias>().Mostrar();
    case Destino::Contraataque:
        return La<Contraataque>().Mostrar();
    case Destino::Entreno:
        return La<Entreno>().Mostrar();
    case Destino::Estadio:
        return La<Estadio>().Mostrar();
    case Destino::Porteros:
        return La<Porteros>().Mostrar();
    case Destino::Posesión:
        return La<Posesión>().Mostrar();
    case Destino::Premios:
        return La<Premios>().Mostrar();
    case Destino::Taquillaje:
        return La<Taquillaje>().Mostrar();
    case Destino::Valos:
        return La<Valos>().Mostrar();
    case Destino::Transferencias:
        return La<Transferencias>().Mostrar();
    case Destino::Valors:
        return La<Valors>().Mostrar();
    case Destino::Precios:
        return La<Precios>().Mostrar();
    }
}
