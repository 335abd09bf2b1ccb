/*
 * Cuts a copied page of transfer results into one row of texts per player and adds the scores
 * worked out from his skills. LeerTransferencias moves from name to name and LeerJugador takes the
 * fields that follow, all through one Lector whose place in the text moves forward. Fields must
 * therefore be asked for in page order. Puntuar comes last, because it reads the levels back from
 * the cells.
 */
#include "tools/capture/enventa.h"

#include "platform/regional.h"
#include "shared/busqueda.h"
#include "shared/niveles.h"
#include "shared/numeros.h"
#include "shared/posiciones.h"
#include "shared/textos.h"
#include "tools/capture/ranuras.h"

namespace {

using Campo = JugadorEnVenta::Campo;

constexpr int kLímite = 701;
constexpr int kALas = 702;

// Where a line ends in "\r\n", the "\n" stays in front of the next label and is passed over in the
// search for it.
const QString kFinDeLínea = "\r";
const QString kFinDeCelda = "  ";

/// The link to the next page, which follows the last player.
const QString kPáginaSiguiente = ">>";

/// Far above any real field. A stray copy can hold a line of megabytes, which would take seconds to draw.
constexpr int kCampoMásLargo = 500;

/// Goes through the page field by field. Once one is missing, all the rest are.
class Lector {
public:
    // Keeps a reference, so the text must outlive the reader.
    explicit Lector(const QString& texto) : texto_(texto) {}

    QString LeerNombre() { return Entre(". ", kFinDeLínea); }
    QString Leer(int etiqueta, const QString& cierre) { return Entre(Texto(etiqueta) + ":  ", cierre); }

private:
    QString Entre(const QString& apertura, const QString& cierre)
    {
        // The end of this field is where the next search begins. A label that stands earlier on
        // the page can no longer be found.
        const Fragmento fragmento = TextoEntre(texto_, lugar_, apertura, cierre);
        lugar_ = fragmento.Fin;
        return fragmento.Contenido.left(kCampoMásLargo);
    }

    const QString& texto_;
    int lugar_ = 1;
};

/// The skills stand in two columns, padded with tabs and blanks. A cell separator opens each left level.
void LeerNiveles(Lector& lector, JugadorEnVenta& jugador)
{
    // Slots and cells advance together, so both must list the skills in the same order. With i = 3
    // the level is Pases, in the right column, and runs to the end of the line.
    for (int i = 0; Campo::Condición + i <= Campo::BalónParado; ++i) {
        const bool aLaIzquierda = i % 2 == 0;
        const int etiqueta = ranura::kCondición + i;
        // The left level ends at two blanks, since another cell follows on its line. Its first
        // character is the separator, which mid(1) drops.
        QString palabra =
            aLaIzquierda ? lector.Leer(etiqueta, kFinDeCelda).mid(1) : lector.Leer(etiqueta, kFinDeLínea);
        jugador.celdas[Campo::Condición + i] = NivelDePalabra(palabra.remove('\t').trimmed());
    }
}

void Puntuar(JugadorEnVenta& jugador)
{
    // Stamina and set pieces are not passed on, so they have no part in these scores.
    auto& celdas = jugador.celdas;
    const Habilidades habilidades{.jugadas = NúmeroDecimalInicial(celdas[Campo::Jugadas]),
                                  .anotación = NúmeroDecimalInicial(celdas[Campo::Anotación]),
                                  .pases = NúmeroDecimalInicial(celdas[Campo::Pases]),
                                  .lateral = NúmeroDecimalInicial(celdas[Campo::Lateral]),
                                  .defensa = NúmeroDecimalInicial(celdas[Campo::Defensa]),
                                  .portería = NúmeroDecimalInicial(celdas[Campo::Portería])};
    PorPosición<float> puntos{};
    // Fills the cells in the order of kPosiciones. The enum leaves six, 14 to 19, before Mejor at
    // 20, so a seventh position would run into it.
    for (int celda = Campo::PrimeraPuntuación; const Posición posición : kPosiciones) {
        puntos[posición] = static_cast<float>(MáximoDePosición(posición, habilidades));
        celdas[celda++] = ConMarcaRegional(puntos[posición]);
    }
    const Posición mejor = MejorPosición(puntos);
    celdas[Campo::Mejor] = NombreDePosición(mejor) + ' ' + ConMarcaRegional(puntos[mejor]);
}

JugadorEnVenta LeerJugador(Lector& lector, const QString& nombre)
{
    JugadorEnVenta jugador;
    jugador.celdas[Campo::Nombre] = nombre;
    // The price is taken from the line already read as the name, so the reader does not advance
    // for it.
    jugador.celdas[Campo::Precio] = PrimerNúmero(nombre);
    jugador.celdas[Campo::Dueño] = lector.Leer(ranura::kDueño, kFinDeLínea);
    // Closing at the blank and the word for years leaves the bare number: "24 años" gives "24".
    jugador.celdas[Campo::Edad] = lector.Leer(ranura::kEdad, ' ' + Texto(ranura::kAños));
    jugador.celdas[Campo::Tsi] = lector.Leer(ranura::kSiglasDeTsi, kFinDeLínea);
    jugador.celdas[Campo::Límite] = lector.Leer(kLímite, kFinDeLínea).remove(Texto(kALas) + ' ');
    LeerNiveles(lector, jugador);
    Puntuar(jugador);
    return jugador;
}

} // namespace

std::vector<JugadorEnVenta> LeerTransferencias(const QString& texto)
{
    std::vector<JugadorEnVenta> jugadores;
    Lector lector(texto);
    for (QString nombre = lector.LeerNombre(); nombre != kNoEncontrado; nombre = lector.LeerNombre()) {
        // The link counts as the end once a player has been read; the first entry is taken
        // whatever its line holds.
        if (!jugadores.empty() && nombre.contains(kPáginaSiguiente))
            break;
        jugadores.push_back(LeerJugador(lector, nombre));
    }
    return jugadores;
}
