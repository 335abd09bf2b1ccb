#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QCheckBox;
class Ventana;

/// The clipboard watch that the capture tools share. While a tool's box is ticked, a copied text brings
/// its window to the front, is evaluated there and is taken off the clipboard, so that it counts once.
class Captura : public QObject {
public:
    using Evaluación = std::function<void(const QString& texto)>;

    Captura();

    /// Makes the box `Capturar` for the title band of that window. Unticking one box unticks them all.
    QCheckBox* NuevaCasilla(Ventana& ventana, Evaluación evaluar);

private:
    struct Espera {
        Ventana* ventana;
        Evaluación evaluar;
    };

    void Esperar(const Espera& espera);
    void Atender();
    void Detener();

    std::vector<QCheckBox*> casillas_;
    /// The windows that wait for a text. The last to have begun gets the next one.
    std::vector<Espera> esperas_;
};
