#pragma once

// The average selling price of a player, asked of the HAM evaluation service.

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

struct PeticiónHAM {
    int edad = 0;
    int condición = 0;
    int jugadas = 0;
    int anotación = 0;
    int pases = 0;
    int lateral = 0;
    int balónParado = 0;
    int defensa = 0;
    int portería = 0;
    int experiencia = 0;
    bool operator==(const PeticiónHAM&) const = default;
};

/// What a window shows of an evaluation. The status is kept as its slot and the price in euros, as the
/// service gave it, so that both read in the language and currency of the moment.
struct Tasación {
    int estado = 0;
    std::optional<qint64> euros;
    QString fuentes;
    bool operator==(const Tasación&) const = default;
};

/// The status in the current language, trailing off while the search is on. Nothing for 0.
QString TextoDeEstado(int estado);

/// The price in the currency of the current language, its thousands grouped. Nothing without a price.
QString TextoDePrecio(const Tasación& tasación);

/// The request's address. The service wants a player and a team id, and gets random ones.
QString DirecciónHAM(const PeticiónHAM& petición);

Tasación LeerTasación(const QString& respuesta);

/// Asks for prices on behalf of one window. Of overlapping requests only the latest is shown.
class Tasador {
public:
    explicit Tasador(std::function<void(const Tasación&)> mostrar) : mostrar_(std::move(mostrar)) {}

    /// Shows that the search is on, and later its result.
    QCoro::Task<> Tasar(PeticiónHAM petición);

    /// The answer still awaited, if any, will not be shown.
    void Descartar() { ++turno_; }

private:
    std::function<void(const Tasación&)> mostrar_;
    quint64 turno_ = 0;
};
