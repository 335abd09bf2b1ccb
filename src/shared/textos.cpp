/*
 * Loads one table row per language from tab-separated resources, which the lookups then read by
 * reference.
 */
#include "shared/textos.h"

#include "platform/archivos.h"

#include <array>

namespace {

std::array<std::array<QString, kRanuras>, kIdiomas> tabla;

} // namespace

void LlenarTextos()
{
    // Must follow the order of Idioma without Ninguno, since the row is the enum value minus 1.
    constexpr std::array<const char*, kIdiomas> kArchivos = {"es", "ca", "pt", "en", "gl"};
    for (int fila = 0; fila < kIdiomas; ++fila) {
        const QString archivo = LeerRecurso(QString("textos/%1.tsv").arg(kArchivos[fila]));
        for (const QStringView línea : QStringView(archivo).split('\n', Qt::SkipEmptyParts)) {
            const auto tabulador = línea.indexOf('\t');
            // A slot number outside the table makes at() throw.
            tabla[fila].at(línea.left(tabulador).toInt()) = línea.mid(tabulador + 1).toString();
        }
    }
}

const QString& Textos(Idioma idioma, int ranura)
{
    static const QString vacío;
    // Español is 1 and reads row 0; Ninguno gives -1 and so the empty text.
    const int fila = static_cast<int>(idioma) - 1;
    return fila >= 0 && fila < kIdiomas && ranura >= 0 && ranura < kRanuras ? tabla[fila][ranura] : vacío;
}

const QString& Texto(int ranura)
{
    return Textos(IdiomaActual, ranura);
}
