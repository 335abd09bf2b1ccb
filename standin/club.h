// The demo club off the pitch: staff, moods and arena.
#pragma once

#include <optional>

namespace sustituto {

/// The arena is being enlarged from this week until a few weeks into the demo.
inline constexpr int kComienzoDeObras = 12;

struct Gradas {
    int general;
    int preferente;
    int tribuna;
    int palcos;

    int Total() const { return general + preferente + tribuna + palcos; }
};

struct Personal {
    int dePorteros;
    int auxiliares;
    int psicólogos;
    int portavoces;
    int economistas;
    int fisioterapeutas;
    int doctores;

    int Total() const
    {
        return dePorteros + auxiliares + psicólogos + portavoces + economistas + fisioterapeutas + doctores;
    }
};

struct Club {
    Personal personal;
    int juveniles;
    int socios;
    int espíritu;
    int confianza;
    int afición;
    int patrocinadores;
    Gradas aforo;
    std::optional<Gradas> ampliación;
};

Club ClubEn(int semana);

} // namespace sustituto
