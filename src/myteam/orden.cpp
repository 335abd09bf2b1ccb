#include "myteam/orden.h"

#include "shared/ajustes.h"
#include "shared/numeros.h"

#include <numeric>

namespace {

/// 1 to 30 is that column largest first, 31 to 60 smallest first.
const QString kClave = "ColumnaOrdenada";

bool EsMenor(const FilaJugador& una, const FilaJugador& otra, Celda columna)
{
    if (columna == Celda::Nombre || columna == Celda::MejorPosición)
        return una[columna] < otra[columna];
    return una.Número(columna) < otra.Número(columna);
}

} // namespace

std::optional<OrdenDeColumna> OrdenGuardado()
{
    const int valor = EnteroInicial(LeerAjuste(kClave));
    if (valor < 1 || valor > 2 * kColumnas)
        return std::nullopt;
    return OrdenDeColumna{static_cast<Celda>((valor - 1) % kColumnas + 1), valor > kColumnas};
}

void GuardarOrden(OrdenDeColumna orden)
{
    GuardarAjuste(kClave,
                  QString::number(static_cast<int>(orden.columna) + (orden.ascendente ? kColumnas : 0)));
}

std::vector<int> Ordenar(const TablaJugadores& tabla, std::optional<OrdenDeColumna> orden)
{
    std::vector<int> filas(tabla.size());
    std::iota(filas.begin(), filas.end(), 0);
    if (orden) {
        std::ranges::stable_sort(filas, [&](int una, int otra) {
            return orden->ascendente ? EsMenor(tabla[una], tabla[otra], orden->columna)
                                     : EsMenor(tabla[otra], tabla[una], orden->columna);
        });
    }
    return filas;
}
