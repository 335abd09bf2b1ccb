// The demo club's books, in tenths of a euro. Each week's result is the next week's change in cash.
#pragma once

#include <QtGlobal>

namespace sustituto {

struct Cuentas {
    qint64 taquilla = 0;
    qint64 patrocinio = 0;
    qint64 intereses = 0;
    qint64 otrosIngresos = 0;

    qint64 estadio = 0;
    qint64 sueldos = 0;
    qint64 descubierto = 0;
    qint64 otrosGastos = 0;
    qint64 personal = 0;
    qint64 juveniles = 0;

    qint64 Ingresos() const { return taquilla + patrocinio + intereses + otrosIngresos; }
    qint64 Gastos() const { return estadio + sueldos + descubierto + otrosGastos + personal + juveniles; }
    qint64 Resultado() const { return Ingresos() - Gastos(); }
};

struct Economía {
    qint64 caja;
    Cuentas actual;
    Cuentas anterior;
};

Economía EconomíaEn(int semana);

} // namespace sustituto
