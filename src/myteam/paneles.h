#pragma once

// What the pages of the my-team window show of a snapshot, apart from its players.

#include "myteam/hrf.h"
#include "shared/aforo.h"

#include <QMap>

/// The texts of a control array, by index. One that is absent is empty.
using TextosDeMatriz = QMap<int, QString>;

/// The arrays carry the names of the controls that show them.
struct Paneles {
    TextosDeMatriz basics;
    QString dTiempo;
    TextosDeMatriz league;
    TextosDeMatriz club;
    TextosDeMatriz team;
    TextosDeMatriz lineup;
    TextosDeMatriz economy;
    TextosDeMatriz arena;
    TextosDeMatriz Larena;

    /// The name of the club's country; players from any other are foreigners.
    QString PaísDelClub() const { return basics[9]; }
    AforoDelClub Aforo() const;
};

/// In the current language and its currency.
Paneles LeerPaneles(const Hrf& hrf);

/// The word for an individual order "0" to "7"; empty for any other text.
QString PalabraOrden(const QString& orden);
