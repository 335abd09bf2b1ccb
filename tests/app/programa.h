#pragma once

#include "app/aplicacion.h"
#include "myteam/jugadores.h"
#include "platform/portapapeles.h"
#include "shared/ajustes.h"
#include "standin/servidor.h"
#include "tests/soporte/ventanas.h"

/// A fixture for the whole program, with the stand-in for its outside services.
class PruebaDelPrograma : public Prueba {
protected:
    PruebaDelPrograma() { UsarServicios(servidor); }

    /// Starts the program, or starts it again, on a screen of that size.
    Principal& Arrancar(QSize pantalla = {1024, 768})
    {
        aplicación.emplace(pantalla);
        Principal& principal = aplicación->VentanaPrincipal();
        principal.show();
        principal.activateWindow();
        return principal;
    }

    Principal& ArrancarEn(Idioma idioma, QSize pantalla = {1024, 768})
    {
        GuardarAjuste("Idioma", QString::number(static_cast<int>(idioma)));
        return Arrancar(pantalla);
    }

    Principal& Ventanas() { return aplicación->VentanaPrincipal(); }

    /// Logs in and waits until the download has ended, however it ends.
    void Descargar()
    {
        Pulsar(Ventanas(), "MLogin");
        Pulsar(Ventanas(), "Opción(0)");
        Teclear(Ventanas(), "Login", "míster");
        Teclear(Ventanas(), "Password", sustituto::kCódigoDeDemo);
        Pulsar(Ventanas(), "Actualizar");
        ASSERT_TRUE(Esperar([this] { return Hijo(Ventanas(), "Actualizar").isEnabled(); }));
    }

    /// Opens a browser by its entry of the strip, searches for the text and waits until the search has ended.
    QWidget& Buscar(const QString& entrada, const QString& texto)
    {
        Pulsar(Ventanas(), entrada);
        QWidget& explorador = *Ventanas().Hijas().AlFrente();
        Teclear(explorador, "Lista", texto + '\r');
        EXPECT_TRUE(Esperar([&] { return Hijo(explorador, "Buscar").isEnabled(); }));
        return explorador;
    }

    /// Opens a window by its entry of the tools bar.
    QWidget& AbrirUtilidad(const QString& entrada)
    {
        Pulsar(Ventanas(), "P629");
        Pulsar(Ventanas(), entrada);
        return *Ventanas().Hijas().AlFrente();
    }

    /// Has a capture tool take that text from the clipboard.
    void Capturar(const QString& entrada, const QString& texto)
    {
        const QWidget& utilidad = AbrirUtilidad(entrada);
        Pulsar(utilidad, "Capturar");
        PonerEnElPortapapeles(texto);
        EXPECT_TRUE(Esperar([] { return TextoDelPortapapeles().isEmpty(); }));
        Pulsar(utilidad, "Capturar");
    }

    void PulsarCelda(int fila, Celda celda)
    {
        PulsarEnTabla(Ventanas(), "Tabla", fila, static_cast<int>(celda) - 1);
    }

    /// The name of the child window in front.
    QString AlFrente()
    {
        const Ventana* ventana = Ventanas().Hijas().AlFrente();
        return ventana ? ventana->objectName() : QString();
    }

    sustituto::Servidor servidor;
    std::optional<Aplicación> aplicación;
};
