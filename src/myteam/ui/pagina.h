#pragma once

#include "myteam/paneles.h"
#include "platform/ui/formularios.h"

/// A control array of the my-team window: its name and where its texts are.
struct MatrizDeLogi {
    const char* nombre;
    TextosDeMatriz Paneles::*textos;
};

namespace matriz {

inline constexpr MatrizDeLogi kBasics{"basics", &Paneles::basics};
inline constexpr MatrizDeLogi kLeague{"league", &Paneles::league};
inline constexpr MatrizDeLogi kClub{"club", &Paneles::club};
inline constexpr MatrizDeLogi kTeam{"team", &Paneles::team};
inline constexpr MatrizDeLogi kLineup{"lineup", &Paneles::lineup};
inline constexpr MatrizDeLogi kEconomy{"economy", &Paneles::economy};
inline constexpr MatrizDeLogi kArena{"arena", &Paneles::arena};
inline constexpr MatrizDeLogi kLarena{"Larena", &Paneles::Larena};

} // namespace matriz

/// A page of the my-team window whose labels show texts of a snapshot.
class PáginaDeLogi : public QWidget {
public:
    virtual void Mostrar(const Paneles& paneles);

protected:
    explicit PáginaDeLogi(int índice);

    /// A title band over the `cuerpo`.
    void Componer(Leyenda título, QLayout* cuerpo);

    /// A field that shows that element of the array from now on.
    Etiqueta* Campo(const MatrizDeLogi& matriz, int índice);

private:
    struct Enlace {
        Etiqueta* campo;
        MatrizDeLogi matriz;
        int índice;
    };
    std::vector<Enlace> enlaces_;
};

/// The caption of a scale: "(de 0 a 9)".
Leyenda Rango(const QString& desde, const QString& hasta);
