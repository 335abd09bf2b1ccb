#pragma once

#include "app/aplicacion.h"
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

    /// The name of the child window in front.
    QString AlFrente()
    {
        const Ventana* ventana = aplicación->VentanaPrincipal().Hijas().AlFrente();
        return ventana ? ventana->objectName() : QString();
    }

    sustituto::Servidor servidor;
    std::optional<Aplicación> aplicación;
};
