/*
 * Sets each level's number beside its word and a picture of stairs, in three columns of equal
 * height. ListaDeNiveles() makes both lists, and differs only in the function that gives each
 * entry.
 */
#include "info/ui/equivalencias.h"

#include "info/ui/listafija.h"
#include "platform/ui/formularios.h"
#include "shared/niveles.h"

namespace {

constexpr int kEquivalencias = 632;
// Levels start at 0, hence the extra one.
constexpr int kNiveles = kNivelMáximo + 1;

ListaFija* ListaDeNiveles(const QString& nombre, const std::function<QString(int nivel)>& entrada)
{
    constexpr QColor kLila{192, 192, 255};
    auto* lista = (new ListaFija(nombre, QStringList(kNiveles), Letra(12)))->ConFondo(kLila);
    // The list was made with kNiveles empty rows, so item() finds one for every level written
    // here.
    AlRotular(lista, [=] {
        for (int nivel = 0; nivel < kNiveles; ++nivel) {
            lista->item(nivel)->setText(entrada(nivel));
            lista->item(nivel)->setTextAlignment(Qt::AlignCenter);
        }
        // The new texts may need another width, so the layout must ask for it again.
        lista->updateGeometry();
    });
    return lista;
}

} // namespace

Equivalencias::Equivalencias(Escritorio& escritorio) : Ventana(escritorio, "Equivalencias")
{
    auto* números = ListaDeNiveles("Número", [](int nivel) { return QString("%1").arg(nivel, 2); });
    // PalabraDeNivel is overloaded, and this picks the version that takes an int.
    auto* palabras = ListaDeNiveles("Equivalencia", qOverload<int>(PalabraDeNivel));
    auto* escalera = new Dibujo("Escalera", "escalera", Dibujo::Ajuste::Estirado);
    auto* escala = Tarjeta("Escala", Fila({{números, 1}, {palabras, 4}, {escalera, 7}}));
    // A whole number of pixels for each level keeps the steps of the picture level with the rows.
    for (QWidget* columna : std::initializer_list<QWidget*>{números, palabras, escalera})
        columna->setFixedHeight(kNiveles * Alto(305) + 1);
    escala->setFixedWidth(Medida(8400));
    Componer(Ranura(kEquivalencias), Fila({Hueco{}, escala, Hueco{}}));
}
