#pragma once

#include "platform/portapapeles.h"
#include "tests/soporte/ejemplos.h"
#include "tests/soporte/ventanas.h"
#include "tools/capture/ui/captura.h"
#include "tools/capture/ui/precios.h"
#include "tools/capture/ui/transferencias.h"
#include "tools/capture/ui/valors.h"

#include <QCheckBox>
#include <QSlider>
#include <QTableView>

/// A fixture for the capture tools, with an empty clipboard.
class PruebaDeCaptura : public PruebaDeVentana {
protected:
    PruebaDeCaptura() { PonerEnElPortapapeles({}); }

    /// Copies a text and waits until a tool has taken it.
    static void Copiar(const QString& texto)
    {
        PonerEnElPortapapeles(texto);
        ASSERT_TRUE(Esperar([] { return TextoDelPortapapeles().isEmpty(); }));
    }

    /// Loads a tool, shows it and ticks its box.
    template <class V>
    V& Armar()
    {
        V& ventana = Abrir<V>(captura);
        Pulsar(ventana, "Capturar");
        return ventana;
    }

    static QSlider& Barra(const QWidget& ventana, int índice)
    {
        return Hijo<QSlider>(ventana, Elemento("Valores", índice));
    }

    /// What the elements of a control array show, with bars between them.
    static QString Leer(const QWidget& ventana, const QString& matriz)
    {
        QStringList textos;
        for (int i = 0; ventana.findChild<QWidget*>(Elemento(matriz, i)); ++i)
            textos += TextoDe(ventana, Elemento(matriz, i));
        return textos.join('|');
    }

    static QAbstractItemModel& Nuevos(const QWidget& ventana)
    {
        return *Hijo<QTableView>(ventana, "Nuevos").model();
    }

    const QString jugador = Ejemplo("jugador.txt");
    const QString mercado = Ejemplo("transferencias.txt");
    Captura captura;
};
