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
    return una.NúmeroDecimal(columna) < otra.NúmeroDecimal(columna);
}

} // namespace

std::optional<OrdenDeColumna> OrdenGuardado()
{
    // The ranges hold for the number as stored; only then is it rounded to a column, which lands inside
    // them: 1.4 is column 1, while 0.7 and 30.5 sort nothing.
    const double valor = NúmeroDecimalInicial(LeerAjuste(kClave));
    const bool ascendente = valor >= kColumnas + 1 && valor <= 2 * kColumnas;
    if (!ascendente && !(valor >= 1 && valor <= kColumnas))
        return std::nullopt;
    const qint64 columna = RedondearAlPar(ascendente ? valor - kColumnas : valor);
    return OrdenDeColumna{static_cast<Celda>(columna), ascendente};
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
