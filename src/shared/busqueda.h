#pragma once

// Values are taken out of files, answers and copied pages by plain, case-sensitive text search.
// Positions are 1-based.

#include <QString>

#include <optional>

/// What a lookup gives when it finds nothing.
inline const QString kNoEncontrado = "¿?";

/// The text after the first "clave=" that follows "[sección]", up to the next CR. The search stops
/// neither at line starts nor at the next section.
QString LeerClave(const QString& texto, const QString& sección, const QString& clave);

/// The same, but nothing when the key is missing, so that a stored "¿?" tells itself from no value.
std::optional<QString> BuscarClave(const QString& texto, const QString& sección, const QString& clave);

struct Fragmento {
    QString Contenido;
    /// Where the closing marker begins; 0 when the opening one was not found.
    int Fin;
    bool operator==(const Fragmento&) const = default;
};

/// The text between two markers, from `inicio` on. Without a closing marker it runs to the end, less
/// trailing blanks. A start below 1 finds nothing, so a failed search's `Fin` can be passed on.
Fragmento TextoEntre(const QString& texto, int inicio, const QString& apertura, const QString& cierre);

/// The run of digits and blanks that begins at the first digit, less trailing blanks.
QString PrimerNúmero(const QString& texto);

/// Whether the text is one or more of the digits 0 to 9 and nothing else.
bool SonCifras(QStringView texto);
