#pragma once

#include "app/principal.h"
#include "platform/red.h"
#include "tools/capture/ui/captura.h"

#include <map>
#include <typeindex>

struct EntornoDeExplorador;

/// One run of the program: its start-up, and the one place where windows are created and wired together.
class Aplicación {
public:
    /// `área` is what the desktop leaves to windows, in pixels.
    explicit Aplicación(QSize área);

    Principal& VentanaPrincipal() { return *principal_; }

private:
    void Abrir(Destino destino);
    EntornoDeExplorador EntornoDeExploradores();

    /// The window of that class, which is loaded the first time it is asked for.
    template <class V>
    V& La();

    /// Loads a window. Those that need more than the desktop have a version of their own.
    template <class V>
    V* Crear();

    std::unique_ptr<Principal> principal_;
    std::map<std::type_index, Ventana*> ventanas_;
    Captura captura_;
    /// Last, so that downloads are abandoned before the windows that await them go.
    Red red_;
};
