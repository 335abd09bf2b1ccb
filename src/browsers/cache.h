#pragma once

#include "browsers/consulta.h"

#include <vector>

/// A folder that keeps the game's answers as they were downloaded, one file for each id.
class Caché {
public:
    struct Entrada {
        QString id;
        QString nombre;
        QString ruta;
    };

    /// Lists the folder. Entries added later follow these, and none is ever removed.
    explicit Caché(Consulta consulta);

    const std::vector<Entrada>& Entradas() const { return entradas_; }

    /// These two give an entry's place, or -1. Teams are found by number.
    int LugarDe(const QString& id) const;
    /// The first entry of that name in any letter case, else the one with that id.
    int Coincidente(const QString& texto) const;

    /// Whether the text is an answer worth keeping, rather than an error page or nothing.
    bool EsVálida(const QString& respuesta) const;

    /// The entry's answer. A file that holds none is deleted; one that cannot be read stays.
    std::optional<QString> Leer(int lugar) const;

    /// Keeps the answer, and lists the id when it is new. False when it could not be saved.
    bool Guardar(const QString& id, const QString& respuesta);

private:
    const Consulta consulta_;
    const RasgosDeConsulta& rasgos_;
    std::vector<Entrada> entradas_;
};
