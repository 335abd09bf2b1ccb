#pragma once

// The fixture of every test, and what lets a test wait and print.

#include "platform/ui/avisos.h"
#include "shared/textos.h"

#include <QColor>
#include <QCoroTask>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace sustituto {
class Servidor;
}

void PrintTo(const QString& texto, std::ostream* salida);
void PrintTo(const QByteArray& bytes, std::ostream* salida);
void PrintTo(const QColor& color, std::ostream* salida);
void PrintTo(const Aviso& aviso, std::ostream* salida);
std::ostream& operator<<(std::ostream& salida, const QString& texto);

inline constexpr Idioma kTodosLosIdiomas[] = {Idioma::Español, Idioma::Català, Idioma::Português,
                                              Idioma::English, Idioma::Galego};

/// Runs the test in an empty working folder, in Español under Spanish regional settings, on a screen of
/// 1024 × 768, and collects the message boxes.
class Prueba : public testing::Test {
protected:
    Prueba();
    ~Prueba() override;

    std::vector<Aviso> avisos;

private:
    QTemporaryDir carpeta_;
};

/// Writes Servicios.ini so that every outside service is that stand-in.
void UsarServicios(const sustituto::Servidor& servidor);

/// Writes a file, and its folder, in the program's code page.
void Plantar(const QString& ruta, const QString& texto);

/// Runs the event loop until the condition holds; false when it never does.
[[nodiscard]] bool Esperar(const std::function<bool()>& condición);

/// Runs the event loop until the download ends.
QString Resultado(QCoro::Task<QString> descarga);
