#include "myteam/ui/campo.h"

#include "myteam/ui/vistadejugadores.h"

namespace {

constexpr int kPrimerPuesto = 448;

/// Row and first column of each place, in a grid of eight columns in which a place takes two.
constexpr std::pair<int, int> kPlazas[] = {{0, 3}, {1, 0}, {1, 2}, {1, 4}, {1, 6}, {2, 0},
                                           {2, 2}, {2, 4}, {2, 6}, {3, 2}, {3, 4}};

} // namespace

QWidget* CampoDeJuego(const QString& sufijo, const std::function<Etiqueta*(int plaza)>& nombre,
                      const std::function<Etiqueta*(int plaza)>& nota)
{
    auto* rejilla = Rejilla({}, std::vector(8, 1));
    // Slim gaps leave each place the room of a name of 35 letters, which shrinks to the table's letter.
    rejilla->setContentsMargins(Ancho(360), Alto(270), Ancho(360), Alto(210));
    rejilla->setHorizontalSpacing(Ancho(120));
    for (int plaza = 1; const auto& [fila, columna] : kPlazas) {
        auto* puesto = Rótulo('P' + QString::number(kPrimerPuesto + plaza - 1) + sufijo);
        puesto->ConFondo(color::kVerdeOscuro)->ConColor(color::kBlanco)->ConLetra(Letra(7.5))->Centrada();
        Etiqueta* jugador = nombre(plaza)->ConLetra(Negrita(9))->Centrada();
        jugador->Encogible(VistaDeJugadores::LetraDeTabla(kCuerpo, true));
        auto* pila = Ceñida(Columna({Hueco{}, puesto, jugador}), 15);
        if (plaza > 1) {
            Etiqueta* debajo = nota(plaza)->ConFondo(color::kVerdeOscuro)->ConColor(color::kAmarillo);
            QSizePolicy política = debajo->sizePolicy();
            política.setRetainSizeWhenHidden(true);
            debajo->ConLetra(Letra(7.5))->Centrada()->setSizePolicy(política);
            pila->addWidget(debajo);
        }
        pila->addStretch(1);
        rejilla->addLayout(pila, fila, columna, 1, 2);
        ++plaza;
    }
    auto* campo = new Dibujo("Campo", "campo", Dibujo::Ajuste::Estirado);
    campo->setLayout(rejilla);
    return campo;
}
