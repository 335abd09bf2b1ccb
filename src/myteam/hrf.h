#pragma once

// Reading a snapshot: sections of key=value lines. Files of other programs are welcome, so either kind of
// line end is accepted, and a key counts only at the start of a line of its own section.

#include <QDateTime>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

inline const QString kCarpetaHrf = "Hrf";

/// The settings key that names the snapshot shown last.
inline const QString kClaveHrf = "Hrf";

/// A view of one section, valid for as long as its `Hrf`.
class SecciónHrf {
public:
    explicit SecciónHrf(std::string_view líneas = {}) : líneas_(líneas) {}

    /// The key's value, or `kNoEncontrado`.
    QString operator[](std::string_view clave) const;

    /// The same for a caller that must tell a missing key from one that holds `kNoEncontrado`.
    std::optional<QString> Buscar(std::string_view clave) const;

private:
    std::string_view líneas_;
};

/// One snapshot. It stays bytes, and only the values asked for are looked at.
class Hrf {
public:
    struct Jugador {
        QString id;
        SecciónHrf datos;
    };

    explicit Hrf(QByteArray bytes);

    /// The snapshot of that name; an empty one when it cannot be read.
    static Hrf Leer(const QString& nombre);

    /// An empty section when there is none of that name.
    SecciónHrf Sección(const QString& nombre) const;
    SecciónHrf SecciónDeJugador(const QString& id) const { return Sección("player" + id); }

    /// The first players, in the file's order.
    std::vector<Jugador> Jugadores(size_t máximo) const;

    std::optional<QDateTime> Fecha() const;

private:
    std::string_view Texto() const { return {bytes_.constData(), static_cast<size_t>(bytes_.size())}; }

    QByteArray bytes_;
};

/// The names of the stored snapshots. Name order is date order.
QStringList ListarHrf();
