/*
 * Assembles the help texts from slots of the language table. The stadium help sets a price table,
 * built from the planner's own building and upkeep figures, between its title and its paragraphs;
 * the training help is paragraphs alone. Texts are looked up on each call, so they follow the
 * current language.
 */
#include "tools/calculators/ayuda.h"

#include "platform/regional.h"
#include "shared/textos.h"
#include "tools/calculators/estadio.h"

namespace {

constexpr int kAsientos = 88;
constexpr int kCosteDeConstrucción = 100;
constexpr int kCosteSemanal = 101;
constexpr int kIngreso = 747;
constexpr int kListaDePrecios = 219;
constexpr int kPrimerPárrafoDelEstadio = 220;
constexpr int kÚltimoPárrafoDelEstadio = 224;
constexpr int kPrimerPárrafoDelEntreno = 728;
constexpr int kÚltimoPárrafoDelEntreno = 733;

/// The game pays less for a seat under a roof than the planner reckons with.
constexpr PorAsiento kEntradasDelJuego{6.5, 9.5, 13, 32.5};

// Both ends are included, so the slots of a text must be consecutive: 220 to 224 gives five
// paragraphs.
QString Párrafos(int primeraRanura, int últimaRanura)
{
    QStringList párrafos;
    for (int ranura = primeraRanura; ranura <= últimaRanura; ++ranura)
        párrafos += Texto(ranura);
    return párrafos.join("\n\n");
}

QString TablaDePrecios()
{
    constexpr int kAnchoDelNombre = 28;
    constexpr struct {
        int ranura;
        PorAsiento precios;
    } kColumnas[] = {{kCosteDeConstrucción, kConstrucciónPorAsiento},
                     {kCosteSemanal, kMantenimientoPorAsiento},
                     {kIngreso, kEntradasDelJuego}};

    QStringList líneas{Texto(kAsientos).leftJustified(kAnchoDelNombre)};
    for (int clase = 0; clase < kClasesDeAsiento; ++clase)
        líneas += Texto(ranura::kGradaGeneral + clase).leftJustified(kAnchoDelNombre);
    for (const auto& [ranura, precios] : kColumnas) {
        // The heading, with its two spaces, sets the width of its column, so the figures line up
        // with its right edge.
        const QString cabecera = "  " + Texto(ranura);
        líneas[0] += cabecera;
        for (int clase = 0; clase < kClasesDeAsiento; ++clase)
            líneas[clase + 1] += ConMarcaRegional(precios[clase]).rightJustified(cabecera.size());
    }
    return líneas.join('\n');
}

} // namespace

QString AyudaDelEstadio()
{
    return Texto(kListaDePrecios) + "\n\n" + TablaDePrecios() + "\n\n" +
           Párrafos(kPrimerPárrafoDelEstadio, kÚltimoPárrafoDelEstadio);
}

QString AyudaDelEntreno()
{
    return Párrafos(kPrimerPárrafoDelEntreno, kÚltimoPárrafoDelEntreno);
}
