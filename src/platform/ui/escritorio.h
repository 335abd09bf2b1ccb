#pragma once

#include <QScrollArea>

class Ventana;

/// The part of the main window in which the child windows lie on top of each other. Only the front one
/// is seen; it scrolls when the main window is too small for it.
class Escritorio : public QScrollArea {
public:
    Escritorio();

    /// Null while no window is open.
    Ventana* AlFrente() const { return pila_.empty() ? nullptr : pila_.back(); }

private:
    friend class Ventana;

    void Traer(Ventana* ventana);
    void Quitar(Ventana* ventana);
    void CambiarDeFrente(Ventana* anterior);

    /// The open windows, from back to front.
    std::vector<Ventana*> pila_;
};
