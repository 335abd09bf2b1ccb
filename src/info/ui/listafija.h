#pragma once

#include <QListWidget>

/// A list that is only read. Its entries share all of its room, so that it never scrolls and the rows of
/// two such lists, side by side, stay level.
class ListaFija : public QListWidget {
public:
    ListaFija(const QString& nombre, const QStringList& entradas, const QFont& letra, int columnas = 1);

    ListaFija* ConFondo(const QColor& color);

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    int Filas() const { return (count() + columnas_ - 1) / columnas_; }

    int columnas_;
};
