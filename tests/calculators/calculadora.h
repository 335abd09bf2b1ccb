#pragma once

#include "tests/soporte/ventanas.h"

#include <QComboBox>

/// A fixture for one calculator at a time, which it drives by the names of its controls.
class PruebaDeCalculadora : public PruebaDeVentana {
protected:
    void Escribir(const QString& nombre, const QString& texto) { Teclear(*ventana, nombre, texto); }

    /// Types into the boxes 1 to 4 of an array.
    void EscribirAsientos(const QString& matriz, const QStringList& asientos)
    {
        for (int i = 0; i < asientos.size(); ++i)
            Escribir(Elemento(matriz, i + 1), asientos[i]);
    }

    /// Chooses the entry that reads "7 = …".
    void ElegirNivel(const QString& lista, int nivel)
    {
        const int entrada =
            Hijo<QComboBox>(*ventana, lista).findText(QString("%1 = ").arg(nivel), Qt::MatchStartsWith);
        ASSERT_GE(entrada, 0) << lista;
        ElegirEntrada(*ventana, lista, entrada);
    }

    QString Leer(const QString& nombre) { return TextoDe(*ventana, nombre); }

    /// The texts of a run of an array's elements, with "|" between them.
    QString Leer(const QString& matriz, int primero, int último)
    {
        QStringList textos;
        for (int i = primero; i <= último; ++i)
            textos += Leer(Elemento(matriz, i));
        return textos.join('|');
    }

    void CambiarA(Idioma idioma)
    {
        IdiomaActual = idioma;
        Reactivar(*ventana);
    }

    Ventana* ventana = nullptr;
};

/// The same with a window that needs nothing but the desktop already open.
template <class V>
class PruebaCon : public PruebaDeCalculadora {
protected:
    PruebaCon() { ventana = &Abrir<V>(); }
};
