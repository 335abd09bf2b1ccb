#pragma once

#include <functional>

/// The windows that the strip and the tools bar lead to.
enum class Destino {
    Logi,
    Equipos,
    Ligas,
    Calendario,
    Idiomas,
    Inicial,
    Estadio,
    Transferencias,
    Equivalencias,
    Valors,
    Porteros,
    Precios,
    Contraataque,
    Premios,
    Valos,
    Posesión,
    Entreno,
    Taquillaje,
    Calendarios,
    Consejos,
};

/// What the main window asks for when one of its entries is chosen.
struct Navegación {
    std::function<void(Destino)> abrir;
    std::function<void(int capítulo)> leer;
};
