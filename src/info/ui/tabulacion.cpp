/*
 * Works out the tab stops of a table. Medir finds the width of each column at a given letter size,
 * HuecoEntre the gap that this leaves, and Tabular tries smaller letters until the gap is wide
 * enough. The final widths and gap then become one stop per column after the first.
 */
#include "info/ui/tabulacion.h"

#include "info/capitulos.h"
#include "platform/ui/escala.h"

#include <QFontMetrics>

namespace {

constexpr double kMayorCuerpo = 10;
constexpr double kMenorCuerpo = 7;
constexpr int kMenorHueco = 210;

struct ColumnaMedida {
    int ancho = 0;
    bool deCantidades = true;
};

std::vector<ColumnaMedida> Medir(const QStringList& filas, double cuerpo)
{
    std::vector<ColumnaMedida> columnas;
    // The heading is measured in bold, as it will be set, and does not count when deciding whether
    // a column holds amounts.
    for (bool cabeza = true; const QString& fila : filas) {
        const QFontMetrics métrica(cabeza ? Negrita(cuerpo) : Letra(cuerpo));
        const QStringList celdas = fila.split('\t');
        // Rows may differ in their number of cells: the longest sets the number of columns, and a
        // missing cell leaves its column as it was.
        columnas.resize(std::max<size_t>(columnas.size(), celdas.size()));
        for (auto columna = columnas.begin(); const QString& celda : celdas) {
            columna->ancho = std::max(columna->ancho, métrica.horizontalAdvance(celda));
            columna->deCantidades = columna->deCantidades && (cabeza || EsCantidad(celda));
            ++columna;
        }
        cabeza = false;
    }
    return columnas;
}

/// The gap between two columns when they are spread over `ancho`.
int HuecoEntre(const std::vector<ColumnaMedida>& columnas, int ancho)
{
    for (const ColumnaMedida& columna : columnas)
        ancho -= columna.ancho;
    // Widths of 100, 60 and 40 over 500 leave 300 for two gaps, so 150 each. A single column
    // counts as one gap, which avoids dividing by zero.
    return ancho / std::max(1, static_cast<int>(columnas.size()) - 1);
}

} // namespace

Tabulación Tabular(const QStringList& filas, int ancho)
{
    double cuerpo = kMayorCuerpo;
    // Goes down by half points from 10. At 7 the size is taken whatever the gap.
    while (cuerpo > kMenorCuerpo && HuecoEntre(Medir(filas, cuerpo), ancho) < Medida(kMenorHueco))
        cuerpo -= 0.5;
    const std::vector<ColumnaMedida> columnas = Medir(filas, cuerpo);
    // Further apart than this, the eye loses the row.
    const int hueco = std::min(HuecoEntre(columnas, ancho), Medida(1500));

    Tabulación tabulación{Negrita(cuerpo), Letra(cuerpo), {}};
    int derecha = columnas.front().ancho;
    for (size_t i = 1; i < columnas.size(); ++i) {
        const int izquierda = derecha + hueco;
        derecha = izquierda + columnas[i].ancho;
        // With the widths 100, 60 and 40 and gaps of 150, the second column runs from 250 to 310:
        // amounts get a right stop at 310, words a left stop at 250.
        tabulación.topes += columnas[i].deCantidades ? QTextOption::Tab(derecha, QTextOption::RightTab)
                                                     : QTextOption::Tab(izquierda, QTextOption::LeftTab);
    }
    return tabulación;
}
