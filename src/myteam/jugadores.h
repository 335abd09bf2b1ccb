#pragma once

// The players of a snapshot as rows of texts, with their ratings and totals.

#include "myteam/hrf.h"
#include "shared/posiciones.h"
#include "shared/precio.h"

inline constexpr int kMáximoDeJugadores = 50;

/// Between the years and the days of an age.
inline const QString kSeparadorDeEdad = "···";

/// The cells of a row. 1 to 30 are the columns of the player table, and the numbers that the settings store.
enum class Celda {
    Nombre = 1,
    Forma,
    Condición,
    Jugadas,
    Anotación,
    Pases,
    Lateral,
    BalónParado,
    Defensa,
    Portería,
    ComoPortero,
    ComoLateral,
    ComoCentral,
    ComoMedio,
    ComoExtremo,
    ComoDelantero,
    MejorPosición,
    Edad,
    Lesión,
    Experiencia,
    Liderazgo,
    Salario,
    Tsi,
    GolesEnCarrera,
    GolesDeLiga,
    GolesDeCopa,
    GolesEnAmistosos,
    Hattricks,
    Tarjetas,
    Estrellas,
    País,
    Especialidad,
    Carácter = 34,
    Honestidad = 36,
    Agresividad = 38,
    TipoDeEntrenador = 40,
    NivelDeEntrenador,
    Id,
};

inline constexpr int kColumnas = static_cast<int>(Celda::Estrellas);

/// The cell with a player's value in that position, and the position whose value a cell holds.
Celda CeldaDe(Posición posición);
std::optional<Posición> PosiciónDe(Celda celda);

class FilaJugador {
public:
    explicit FilaJugador(const Hrf::Jugador& jugador);

    const QString& operator[](Celda celda) const { return celdas_[static_cast<size_t>(celda)]; }

    /// The number that the cell begins with, or 0, as the snapshot viewer reads its files: &H and &O
    /// included.
    double Número(Celda celda) const;

    /// The same without those prefixes, as the table and the tools read a cell.
    double NúmeroDecimal(Celda celda) const;

    bool EsEntrenador() const { return !(*this)[Celda::TipoDeEntrenador].isEmpty(); }
    bool EsPortero() const { return mejor_ == Posición::Portero && !EsEntrenador(); }

    /// His value in his best position, in percent of the most that he could reach there.
    float Cuota() const { return cuota_; }

    PeticiónHAM Petición() const;

private:
    QString& En(Celda celda) { return celdas_[static_cast<size_t>(celda)]; }
    void Valorar(const SecciónHrf& datos);

    std::array<QString, static_cast<size_t>(Celda::Id) + 1> celdas_;
    Posición mejor_ = Posición::Portero;
    float cuota_ = 0;
};

/// In the order of the file.
using TablaJugadores = std::vector<FilaJugador>;

/// The first 50 players, in the current language and its currency.
TablaJugadores LeerJugadores(const Hrf& hrf);

Habilidades LeerHabilidades(const SecciónHrf& jugador);

/// The same without the prefixes &H and &O, as the history graphs read a snapshot.
Habilidades LeerHabilidadesEnDecimal(const SecciónHrf& jugador);

/// Null when no row has exactly that id.
const FilaJugador* BuscarJugador(const TablaJugadores& tabla, const QString& id);

struct TotalesDePlantilla {
    QString resumen;
    QString edades;
    QString salarios;
    QString valores;
    QString estrellas;
};

TotalesDePlantilla Totalizar(const TablaJugadores& tabla);
