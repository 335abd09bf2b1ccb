/*
 * Ties labels to the texts of a snapshot: a page asks Campo for its labels while it is built, and
 * Mostrar later writes the current text into each of them.
 */
#include "myteam/ui/pagina.h"

#include "shared/ranuras.h"
#include "shared/textos.h"

PáginaDeLogi::PáginaDeLogi(int índice)
{
    setObjectName(Elemento("Menú", índice));
    setFont(Letra(9));
}

void PáginaDeLogi::Componer(Leyenda título, QLayout* cuerpo)
{
    // Has to come first, because the next line moves the caption away.
    ConLeyenda(this, título);
    setLayout(Encabezado(std::move(título), color::kAcero, cuerpo));
}

Etiqueta* PáginaDeLogi::Campo(const MatrizDeLogi& matriz, int índice)
{
    enlaces_.push_back({Dato(Elemento(matriz.nombre, índice))->ConLetra(Negrita(9)), matriz, índice});
    return enlaces_.back().campo;
}

void PáginaDeLogi::Mostrar(const Paneles& paneles)
{
    for (const auto& [campo, matriz, índice] : enlaces_)
        campo->setText((paneles.*matriz.textos)[índice]);
}

Leyenda Rango(const QString& desde, const QString& hasta)
{
    return [=] { return QString("(%1 %2 %3 %4)").arg(Texto(ranura::kDe), desde, Texto(ranura::kA), hasta); };
}
