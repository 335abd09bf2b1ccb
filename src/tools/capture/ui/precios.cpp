/*
 * Gathers a player's data from ten sliders, hands them to tasador_ as a request and shows the
 * valuation that comes back through MostrarTasación. The sliders are filled by hand, by Recibir
 * or, from copied text, by Capturar. Recibir asks for a valuation at once, whereas Capturar leaves
 * that to the button. The table kDatos ties each slider to its field in the request, so building,
 * filling and reading them follow the same list.
 */
#include "tools/capture/ui/precios.h"

#include "platform/regional.h"
#include "platform/ui/formularios.h"
#include "shared/ranuras.h"
#include "tools/capture/paginadejugador.h"
#include "tools/capture/ui/captura.h"
#include "tools/capture/ui/deslizadores.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

constexpr int kTítulo = 198;
constexpr int kEvaluar = 200;
constexpr int kResetear = 202;
constexpr int kSeleccionaLosValores = 204;
constexpr int kInstrucciones = 207;

// Ten sliders make two rows, with age and experience at the end of the second.
constexpr int kPorFila = 5;

/// The sliders in their order, each with its place in a request.
constexpr std::pair<int, int PeticiónHAM::*> kDatos[] = {
    {ranura::kCondición, &PeticiónHAM::condición}, {ranura::kJugadas, &PeticiónHAM::jugadas},
    {ranura::kAnotación, &PeticiónHAM::anotación}, {ranura::kPases, &PeticiónHAM::pases},
    {ranura::kLateral, &PeticiónHAM::lateral},     {ranura::kBalónParado, &PeticiónHAM::balónParado},
    {ranura::kDefensa, &PeticiónHAM::defensa},     {ranura::kPortería, &PeticiónHAM::portería},
    {ranura::kEdad, &PeticiónHAM::edad},           {ranura::kExperiencia, &PeticiónHAM::experiencia}};

// The order of kDatos also sets each slider's index, and with it its object name.
Deslizadores* NuevosDeslizadores()
{
    std::vector<int> ranuras;
    for (const auto& [ranura, dato] : kDatos)
        ranuras.push_back(ranura);
    return new Deslizadores(ranuras, kPorFila);
}

Etiqueta* Cifra(const QString& nombre, double puntos)
{
    return (new Etiqueta(nombre))->ConLetra(Negrita(puntos))->ConColor(color::kOro)->Centrada()->Elidida();
}

Etiqueta* Encabezado(const QString& nombre)
{
    return Rótulo(nombre)->ConLetra(Negrita(10))->ConColor(color::kBlanco)->Centrada()->Multilínea();
}

} // namespace

// The sliders take indexes 0 to 9, which is why the TSI box is numbered 10.
Precios::Precios(Escritorio& escritorio, Captura& captura)
    : Ventana(escritorio, "Precios", color::kCielo), valores_(NuevosDeslizadores()),
      tsi_(Nuevo<QLineEdit>("Valor10")), estado_(new Etiqueta("P204")), precio_(Cifra("Precio", 26)),
      fuentes_(Cifra("Fuentes", 20)), tasador_(std::bind_front(&Precios::MostrarTasación, this))
{
    // The TSI is kept with the player, but it is neither shown nor sent.
    tsi_->setParent(this);
    // It is in no layout, so the window owns it through setParent alone, and it would be drawn
    // over the other contents if it were not hidden.
    tsi_->hide();

    auto* capturar = captura.NuevaCasilla(*this, std::bind_front(&Precios::Capturar, this));
    auto* resetear = Botón("Resetear", Ranura(kResetear), [this] { Resetear(); });
    auto* evaluar = Destacado(Botón("Evaluar", Ranura(kEvaluar), [this] { Evaluar(); }));
    evaluar->setFont(Negrita(12));
    auto* acción = Tarjeta("Acción", Columna({evaluar, Nota("P201")->Centrada()}));
    Componer(Ranura(kTítulo),
             Columna({{Fila({{valores_, 2}, {Columna({acción, {Resultados(), 1}}), 1}}), 1},
                      Nota("Instrucciones", Ranura(kInstrucciones)),
                      Nota("P203")}),
             Ceñida(Fila({capturar, resetear}), 240));
    // Comes last because it writes to the sliders and to the labels of the results card.
    Resetear();
}

QWidget* Precios::Resultados()
{
    // These functions read tasación_ when they run, so that field must be up to date before the
    // labels change.
    ConLeyenda(estado_, [this] { return TextoDeEstado(tasación_.estado); });
    ConLeyenda(precio_, [this] { return TextoDePrecio(tasación_); });
    estado_->ConFondo(color::kBlanco)->ConColor(color::kTinta)->ConLetra(Negrita(10))->Centrada();
    auto* panel = Tarjeta(
        "Resultados", Columna({estado_, Hueco{}, Encabezado("P198b"), precio_, Hueco{}, Encabezado("P206"),
                               fuentes_, Hueco{}, Nota("P205")->ConColor(color::kGris)->Centrada()}));
    FijarColor(*panel, QPalette::Base, color::kNegro);
    return panel;
}

void Precios::Recibir(const PeticiónHAM& jugador, qint64 tsi)
{
    // Acercar clamps, and Evaluar then reads the sliders, not the player received. A stamina of 12
    // is shown and sent as 9.
    for (const auto& [ranura, dato] : kDatos)
        valores_->De(ranura).Acercar(jugador.*dato);
    tsi_->setText(QString::number(tsi));
    Evaluar();
    Mostrar();
}

void Precios::Evaluar()
{
    PeticiónHAM petición;
    // A blank slider is sent as 0.
    for (const auto& [ranura, dato] : kDatos)
        petición.*dato = valores_->De(ranura).Valor();
    tasador_.Tasar(petición);
}

void Precios::Resetear()
{
    valores_->Bajar();
    tsi_->setText("0");
    // The old valuation belongs to the old values, so it is dropped along with them.
    OlvidarTasación();
}

void Precios::Capturar(const QString& texto)
{
    // A datum missing from the page arrives as its default and moves the slider; an unreadable one
    // arrives as -1 and leaves the slider as it was.
    valores_->De(ranura::kEdad).Proponer(CapturarEdad(texto));
    valores_->De(ranura::kExperiencia).Proponer(CapturarExperiencia(texto));
    // When the copy breaks off inside the TSI, the earlier text is kept.
    if (const std::optional<double> tsi = CapturarTsi(texto))
        tsi_->setText(ConPunto(*tsi));
    valores_->CapturarHabilidades(texto);
}

void Precios::MostrarTasación(const Tasación& tasación)
{
    // Stored before the labels are written, for the caption functions set up in Resultados.
    tasación_ = tasación;
    estado_->setText(TextoDeEstado(tasación.estado));
    precio_->setText(TextoDePrecio(tasación));
    fuentes_->setText(tasación.fuentes);
}

void Precios::OlvidarTasación()
{
    tasador_.Descartar();
    // The prompt travels as a valuation with its slot as the state and the other two fields empty,
    // so labels and captions are updated in the same way as for a real one.
    MostrarTasación({kSeleccionaLosValores, {}, {}});
}
