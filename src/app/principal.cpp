/*
 * Builds the main window as a column of three rows: the desktop between its two borders, the menu
 * strip and the status line. Only the desktop's row stretches, so the other two keep their heights
 * when the window grows. The navigation callbacks go straight to the strip, and the window keeps
 * no copy.
 */
#include "app/principal.h"

#include "app/tira.h"
#include "shared/programa.h"

#include <QGuiApplication>

namespace {

constexpr int kAnchoDeDiseño = 11760;
constexpr int kPíxelesDeBorde = 495 / 15;
constexpr int kAltoDeEstado = 225;

QWidget* Borde(int índice, const QString& imagen, Dibujo::Ajuste ajuste)
{
    auto* borde = Nuevo<QWidget>(Elemento("Borde", índice));
    borde->setLayout(Ceñida(Fila({new Dibujo(imagen, "borde", ajuste)})));
    // The width follows Ancho up to a limit of 495 / 15 = 33 pixels.
    borde->setFixedWidth(std::min(kPíxelesDeBorde, Ancho(390)));
    return borde;
}

QWidget* LíneaDeEstado()
{
    auto* estado = (new Etiqueta("Estado", TítuloYVersión()))->ConColor(color::kBlanco)->ConLetra(Letra(7.5));
    estado->setIndent(Medida(90));
    Teñir(estado, color::kAcero);
    auto* marco = Nuevo<QWidget>("Frame1");
    marco->setLayout(Ceñida(Fila({estado})));
    // The single pixel left free on top lets the frame's own colour show as a line above the
    // label.
    marco->layout()->setContentsMargins(0, 1, 0, 0);
    marco->setFixedHeight(Alto(kAltoDeEstado));
    Teñir(marco, color::kMarino);
    return marco;
}

} // namespace

Principal::Principal(const Navegación& navegación) : escritorio_(new Escritorio), tira_(new Tira(navegación))
{
    setObjectName("Principal");
    setWindowTitle(TítuloYVersión());
    // For the whole program, because a message box may have no parent to take it from.
    QGuiApplication::setWindowIcon(Arte("icono", {64, 64}));

    auto* centro = Fila({Borde(1, "Image3", Dibujo::Ajuste::Estirado),
                         {escritorio_, 1},
                         Borde(2, "Image4", Dibujo::Ajuste::Reflejado)});
    setLayout(Ceñida(Columna({{centro, 1}, tira_, LíneaDeEstado()})));
    // The height adds up the three rows. The strip's can be read already because its constructor
    // fixed it.
    resize(Ancho(kAnchoDeDiseño), Alto(Ventana::kTamaño.height()) + tira_->height() + Alto(kAltoDeEstado));
}

void Principal::Menús()
{
    tira_->Rotular();
}
