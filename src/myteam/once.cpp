/*
 * Lays the picked players out in a fixed formation, then moves surplus central defenders,
 * midfielders and forwards into places that nobody was picked for. The pairs must be gone through
 * completely first, since only then are all free places and all extras known. Single roles follow
 * at the end.
 */
#include "myteam/once.h"

#include "shared/textos.h"

namespace {

constexpr int kSinExtras = -1;
constexpr int kExtraDelantero = 553;
constexpr int kExtraMedio = 554;
constexpr int kExtraCentral = 555;

constexpr struct {
    Posición posición;
    std::array<int, 2> plazas;
    // Number of the text that names the real position of an extra, or kSinExtras where surplus
    // picks are dropped.
    int notaDeExtra;
} kParejas[] = {{Posición::Lateral, {2, 5}, kSinExtras},
                {Posición::Central, {3, 4}, kExtraCentral},
                {Posición::Medio, {7, 8}, kExtraMedio},
                {Posición::Extremo, {6, 9}, kSinExtras},
                {Posición::Delantero, {10, 11}, kExtraDelantero}};

QString NombrePorId(const TablaJugadores& tabla, const QString& id)
{
    const FilaJugador* jugador = BuscarJugador(tabla, id);
    // An id that is no longer in the table gives an empty name, but its pick still uses up the
    // place.
    return jugador ? (*jugador)[Celda::Nombre] : QString();
}

} // namespace

QMap<int, PlazaDelOnce> ColocarOnce(const Elecciones& elecciones, const TablaJugadores& tabla)
{
    QMap<int, PlazaDelOnce> once;
    std::vector<int> libres;
    std::vector<PlazaDelOnce> extras;
    for (const auto& [posición, plazas, notaDeExtra] : kParejas) {
        QStringList ids = elecciones.Ids(Titular(posición));
        for (const int plaza : plazas) {
            if (ids.isEmpty())
                libres.push_back(plaza);
            else
                once[plaza].nombre = NombrePorId(tabla, ids.takeFirst());
        }
        // With three central picks the first two take places 3 and 4, and the third waits here
        // with its note.
        while (notaDeExtra != kSinExtras && !ids.isEmpty())
            extras.push_back({NombrePorId(tabla, ids.takeFirst()), Texto(notaDeExtra)});
    }
    // Both lists follow the order of kParejas. Extras beyond the free places are dropped, and free
    // places beyond the extras get no entry.
    for (size_t i = 0; i < std::min(libres.size(), extras.size()); ++i)
        once[libres[i]] = extras[i];

    // A place that is listed twice takes its second role while the first leaves it empty.
    const std::pair<int, QString> únicos[] = {{1, Titular(Posición::Portero)},
                                              {12, Suplente(Posición::Portero)},
                                              {13, Suplente(Posición::Lateral)},
                                              {13, Suplente(Posición::Extremo)},
                                              {14, Suplente(Posición::Central)},
                                              {15, Suplente(Posición::Medio)},
                                              {16, Suplente(Posición::Delantero)},
                                              {17, kPapelDeCapitán},
                                              {18, kPapelDeFaltas}};
    for (const auto& [plaza, papel] : únicos) {
        // The lookup creates the entry, so these places exist in the result even when nobody holds
        // them.
        if (once[plaza].nombre.isEmpty())
            once[plaza].nombre = NombrePorId(tabla, elecciones.Ids(papel).value(0));
    }
    return once;
}
