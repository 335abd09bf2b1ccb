#pragma once

// The controls in which the calculators take their figures.

#include "tools/calculators/asientos.h"

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

#include <functional>

/// The design size, in points, of what the manager types and chooses.
inline constexpr double kCuerpoDeEntrada = 11;

/// A box for a number. Its limits bind the keyboard only: what is pasted or set by the program stays whole.
class CajaDeNúmero : public QLineEdit {
public:
    enum class Teclas { Todas, Cifras };

    CajaDeNúmero(const QString& nombre, int largo, Teclas teclas = Teclas::Todas);

    /// The number at the start of the text.
    double Valor() const;

    CajaDeNúmero* ConColores(const QColor& fondo, const QColor& tinta);

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    int largo_;
    Teclas teclas_;
};

using CajasDeAsientos = std::array<CajaDeNúmero*, kClasesDeAsiento>;

PorAsiento LeerAsientos(const CajasDeAsientos& cajas);

/// A drop-down list whose entries follow the language; relabelling keeps the choice.
class Desplegable : public QComboBox {
public:
    Desplegable(const QString& nombre, int entradas, std::function<QString(int entrada)> texto);
};

/// The levels from `máximo` down to 1, each with its word. It starts at the best.
class ListaDeNiveles : public Desplegable {
public:
    ListaDeNiveles(const QString& nombre, int máximo);

    int Nivel() const { return count() - currentIndex(); }

    /// Chooses that level, or the nearest one in the list.
    void Elegir(int nivel);
};

/// A pair of arrows that step through a range; the upper one raises the value.
class Flechas : public QAbstractSlider {
public:
    Flechas(const QString& nombre, int mínimo, int máximo);

protected:
    void paintEvent(QPaintEvent*) override;
};

/// Stacks option buttons named `matriz`(0) onwards, captioned from consecutive slots. Their ids in `grupo`
/// are their indexes.
QLayout* ApilarOpciones(QButtonGroup& grupo, const QString& matriz, int primeraRanura, int cuántas);
