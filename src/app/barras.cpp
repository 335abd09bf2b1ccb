/*
 * Builds the three navy bars, each a grid of labels in which clicking an entry calls `abrir` or
 * `leer` and then hides the bar. The builder functions work out slot, row and column and hand them
 * to `Poner`, and `Enlazar` attaches the action. The captions decide how much room the entries
 * need, so `Barra` fits its letter to the size it has been given whenever it is shown or resized.
 */
#include "app/barras.h"

#include "platform/ui/formularios.h"
#include "shared/ranuras.h"

namespace {

constexpr int kPrimerCapítulo = 645;

// Pure red, blue and mid grey cannot be read on navy.
constexpr QColor kRojoSobreMarino{255, 110, 110};
constexpr QColor kAzulSobreMarino{120, 170, 255};
constexpr QColor kGrisSobreMarino{176, 176, 176};

/// A navy bar of links with a close button, in the largest letter that lets them all fit.
class Barra : public QWidget {
public:
    Barra(const QString& nombre, const QFont& letra, int hueco) : letra_(letra), hueco_(Medida(hueco))
    {
        setObjectName(nombre);
        // The bar takes the size it is given, whatever its contents would like; the letter adapts
        // instead.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        Teñir(this, color::kMarino);

        auto* cerrar = Botón(
            "Cerrar" + nombre, [] { return "X"; }, [this] { hide(); });
        Destacado(cerrar, color::kAzul)->setFixedSize(Medida(255), Medida(255));
        cerrar->setFocusPolicy(Qt::NoFocus);
        rejilla_->setSpacing(0);
        auto* fila = Ceñida(Fila({{rejilla_, 1}, cerrar}));
        fila->setContentsMargins(Medida(90), Medida(15), Medida(60), Medida(15));
        fila->setSizeConstraint(QLayout::SetNoConstraint);
        setLayout(fila);
    }

    Etiqueta* Poner(const QString& nombre, int ranura, int fila, int columna, int filas = 1)
    {
        auto* rótulo = Rótulo(nombre, Ranura(ranura))->ConColor(color::kBlanco);
        // Entries take the even columns of the grid and the gaps the odd ones: column 3 becomes 6,
        // with its gap in 7.
        rejilla_->addWidget(rótulo, fila, 2 * columna, filas, 1);
        // An empty column follows each one, so that the spare width makes even gaps.
        rejilla_->setColumnStretch(2 * columna + 1, 1);
        rejilla_->setColumnMinimumWidth(2 * columna + 1, hueco_);
        return rótulo;
    }

    void Enlazar(Etiqueta* rótulo, std::function<void()> acción)
    {
        AlPulsar(rótulo, [this, acción] {
            acción();
            hide();
        });
    }

protected:
    void showEvent(QShowEvent*) override { AjustarLetra(); }
    void resizeEvent(QResizeEvent*) override { AjustarLetra(); }

private:
    void AjustarLetra()
    {
        constexpr int kMenorLegible = 8;
        QFont letra = letra_;
        // Starts again from the full size each time, so that the letter can grow back in a wider
        // bar, and stops at the first that fits; if none does, the smallest stays. `letra_` must
        // have its size in pixels, since `pixelSize()` gives -1 otherwise and the loop would not
        // run.
        for (int píxeles = letra_.pixelSize(); píxeles >= kMenorLegible; --píxeles) {
            letra.setPixelSize(píxeles);
            setFont(letra);
            // Layouts cache their size hints, so both have to be dropped or the test below would
            // use those of the previous letter.
            rejilla_->invalidate();
            layout()->invalidate();
            // Equal only if the hint exceeds the bar in neither direction: 900 by 40 in a bar of
            // 800 by 50 is cut to 800 by 40, and the next smaller letter is tried.
            if (layout()->sizeHint().boundedTo(size()) == layout()->sizeHint())
                break;
        }
    }

    QFont letra_;
    int hueco_;
    QGridLayout* rejilla_ = new QGridLayout;
};

} // namespace

QWidget* BarraDeUtilidades(const Navegación& navegación)
{
    constexpr int kPorFila = 7;
    constexpr struct {
        const char* nombre;
        int ranura;
        Destino destino;
    } kUtilidades[] = {
        {"MEstadio", 630, Destino::Estadio},       {"MEquivalencias", 632, Destino::Equivalencias},
        {"MPorteros", 634, Destino::Porteros},     {"MContraataque", 636, Destino::Contraataque},
        {"MPremios", 638, Destino::Premios},       {"MPosesión", 640, Destino::Posesión},
        {"MTaquillaje", 734, Destino::Taquillaje}, {"MTransferencias", 631, Destino::Transferencias},
        {"MValores", 633, Destino::Valors},        {"MPrecios", 635, Destino::Precios},
        {"MValos", 639, Destino::Valos},           {"MEntreno", 715, Destino::Entreno},
        {"MConsejos", 642, Destino::Consejos},     {"MCalendario2008", 641, Destino::Calendarios},
    };
    auto* barra = new Barra("MUtilidades", LetraEstrecha(9), 165);
    // The calendar has to come last in the table, since `i` counts it too. Of the others,
    // `MPrecios` at index 9 goes to row 1, column 2.
    for (int i = 0; const auto& [nombre, ranura, destino] : kUtilidades) {
        // The season calendar stands apart, at the right between the two rows.
        const bool aparte = destino == Destino::Calendarios;
        Etiqueta* rótulo = aparte ? barra->Poner(nombre, ranura, 0, kPorFila, 2)->ConColor(kRojoSobreMarino)
                                  : barra->Poner(nombre, ranura, i / kPorFila, i % kPorFila);
        barra->Enlazar(rótulo, std::bind_front(navegación.abrir, destino));
        ++i;
    }
    return barra;
}

QWidget* BarraDeTutoriales(const Navegación& navegación)
{
    constexpr int kFilas = 3;
    auto* barra = ConLeyenda(new Barra("MTutoriales", LetraEstrecha(9), 165), Ranura(ranura::kTutoriales));
    barra->Poner("TítuloMTutoriales", ranura::kTutoriales, 0, 0, kFilas)->ConColor(kAzulSobreMarino);

    // Slots, chapters and columns all run on from one entry to the next.
    int ranura = 676;
    // The guide headings use up slots but no chapters: the first is slot 676, its chapters 31 and
    // 32 are 677 and 678, and the next heading is 679.
    int capítulo = 31;
    int columna = 1;
    const auto enlace = [&](const QString& matriz, int fila, int filas) {
        barra->Enlazar(barra->Poner(Elemento(matriz, capítulo), ranura++, fila, columna, filas),
                       std::bind_front(navegación.leer, capítulo));
        ++capítulo;
    };
    for (const QString guía : {"Tessan", "Fenwyn", "Ortalia"}) {
        barra->Poner('M' + guía, ranura++, 0, columna)->ConColor(kGrisSobreMarino);
        enlace(guía, 1, 1);
        enlace(guía, 2, 1);
        ++columna;
    }
    for (int otro = 0; otro < 3; ++otro, ++columna)
        enlace("Otros", 0, kFilas);
    return barra;
}

QWidget* BarraDeReglas(const Navegación& navegación)
{
    constexpr int kCapítulos = 31;
    constexpr int kFilas = 4;
    auto* barra = ConLeyenda(new Barra("MHattrick", LetraEstrecha(), 75), Ranura(ranura::kReglas));
    for (int capítulo = 0; capítulo < kCapítulos; ++capítulo) {
        // Fills the grid downwards: chapter 5 takes slot 650 at row 1, column 1, and the eighth
        // column holds only chapters 28 to 30.
        barra->Enlazar(barra->Poner(Elemento("Hattrick", capítulo), kPrimerCapítulo + capítulo,
                                    capítulo % kFilas, capítulo / kFilas),
                       std::bind_front(navegación.leer, capítulo));
    }
    return barra;
}
