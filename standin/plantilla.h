// The demo team's players, week by week.
#pragma once

#include "standin/habilidades.h"

#include <limits>
#include <vector>

namespace sustituto {

inline constexpr int kEntrenador = 91'204'377;

enum class Puesto { Portero, Defensa, Medio, Extremo, Delantero, Entrenador };

/// What is known of a player at week 0.
struct Ficha {
    int id;
    const char* nombre;
    int país;
    Puesto puesto;
    int años;
    Habilidades habilidades;
    int liderazgo;
    int especialidad;
    int alta = std::numeric_limits<int>::min(); ///< His first week at the club.
    int baja = std::numeric_limits<int>::max(); ///< His first week away from it.
};

struct Jugador {
    const Ficha* ficha = nullptr;
    int años = 0;
    int días = 0;
    Habilidades habilidades{};
    int forma = 0;
    int condición = 0;
    int experiencia = 0;
    int carácter = 0;
    int honradez = 0;
    int agresividad = 0;
    int lesión = 0; ///< Weeks out; 0 is bruised and -1 is healthy.
    int tarjetas = 0;
    qint64 tsi = 0;
    qint64 sueldo = 0;
    int golesDeLiga = 0;
    int golesDeCopa = 0;
    int golesEnAmistosos = 0;
    int golesEnCarrera = 0;
    int mediasEstrellas = 0; ///< In the last match; 0 when he did not play.
};

/// What the squad costs and brings in during one week, in tenths of a euro.
struct CuentasDePlantilla {
    qint64 sueldos = 0;
    qint64 compras = 0;
    qint64 ventas = 0;
};

std::vector<Jugador> Plantilla(int semana);
CuentasDePlantilla CuentasDeJugadores(int semana);

/// The game's number for what is being trained.
int TipoDeEntrenamiento(int semana);

} // namespace sustituto
