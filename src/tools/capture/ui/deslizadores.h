#pragma once

#include <QGroupBox>

#include <functional>
#include <map>
#include <vector>

class Etiqueta;
class QSlider;

/// A card with the name in that slot (form, age, experience or a skill), an upright slider and its value.
class Deslizador : public QGroupBox {
public:
    Deslizador(int índice, int ranura, std::function<void()> alCambiar);

    /// 0 while the value is blank, wherever the slider stands.
    int Valor() const;

    /// Moves the slider to the nearest value that fits.
    void Acercar(int valor);

    /// Moves the slider only when the value fits.
    void Proponer(int valor);

    /// Blanks the value until the slider next moves to another value.
    void Vaciar();

private:
    void Escribir();

    QSlider* barra_;
    Etiqueta* cifra_;
    bool enBlanco_ = false;
};

/// The sliders that describe a player, each known by the slot of its name.
class Deslizadores : public QWidget {
public:
    /// `alCambiar` runs whenever a slider takes another value, by hand or not.
    Deslizadores(const std::vector<int>& ranuras, int porFila, std::function<void()> alCambiar = {});

    Deslizador& De(int ranura) const { return *deslizadores_.at(ranura); }

    /// Takes every slider to its lowest value.
    void Bajar();

    /// Sets the eight skills from a copied player page. One that the page lacks goes to 0 and is blanked.
    void CapturarHabilidades(const QString& texto);

private:
    std::map<int, Deslizador*> deslizadores_;
};
