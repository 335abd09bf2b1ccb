/*
 * Translates between level numbers and the words of the current language, which stand in
 * consecutive text slots by rising level.
 */
#include "shared/niveles.h"

#include "shared/busqueda.h"
#include "shared/numeros.h"
#include "shared/ranuras.h"
#include "shared/textos.h"

QString PalabraDeNivel(const QString& nivel)
{
    // Text that is no exact level becomes -1, which the other overload answers with the not-found
    // mark.
    return PalabraDeNivel(ÍndiceExacto(nivel, kNivelMáximo + 1).value_or(-1));
}

QString PalabraDeNivel(int nivel)
{
    return nivel >= 0 && nivel <= kNivelMáximo ? Texto(ranura::kNivel0 + nivel) : kNoEncontrado;
}

QString NivelDePalabra(const QString& palabra)
{
    for (int nivel = 0; nivel <= kNivelMáximo; ++nivel) {
        // Should two levels share a word, the lower one wins.
        if (palabra == PalabraDeNivel(nivel))
            return QString::number(nivel);
    }
    return kNoEncontrado;
}

QString PalabraDeEscala(const QString& valor, int primeraRanura, int cuántas)
{
    const auto índice = ÍndiceExacto(valor, cuántas);
    return índice ? Texto(primeraRanura + *índice) : QString();
}
