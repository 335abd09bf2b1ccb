#pragma once

#include "info/agenda.h"
#include "platform/ui/etiqueta.h"

/// A cell of the season calendar. It paints its caption's number in the corner and the events in the room
/// that is left, as large as they fit.
class CasillaDeDía : public Etiqueta {
public:
    explicit CasillaDeDía(const QString& nombre);

    /// Without a day the cell is hidden, but keeps its place.
    void Poner(const std::optional<DíaDeAgenda>& día);

    /// What its caption needs in the smallest letter.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QStringList Eventos() const;
    QSize Necesario(double cuerpo) const;
};

QColor ColorDelDía(ClaseDeDía clase);

/// Puts a label on the colour of that kind of day, in an ink that can be read on it.
Etiqueta* ConColorDelDía(Etiqueta* etiqueta, ClaseDeDía clase);
