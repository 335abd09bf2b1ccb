/*
 * Turns the player sections of a snapshot into rows of display texts, rates each player by
 * position and sums a table up for the totals line. The constructor of a row copies the raw values
 * into cells first and then calls Valorar, which reads form and experience back out of those
 * cells. Totalizar in turn reads the finished cells as numbers. Money and labels are worded while
 * a row is built, so a change of language or currency needs a new table.
 */
#include "myteam/jugadores.h"

#include "platform/regional.h"
#include "shared/busqueda.h"
#include "shared/moneda.h"
#include "shared/numeros.h"
#include "shared/ranuras.h"
#include "shared/textos.h"

#include <cmath>

namespace {

constexpr int kJugadores = 497;
constexpr int kMis = 698;
constexpr int kAl = 699;

// Converts between years and days, both when ages are added up and when their average is split
// again.
constexpr int kDíasPorAño = 112;
// Added for each level of experience above the first: level 6 gives 5 * 0.13 = 0.65.
constexpr double kPesoDeLaExperiencia = 0.13;

using Origen = std::pair<Celda, const char*>;

constexpr Origen kLiterales[] = {
    {Celda::Nombre, "name"},         {Celda::Forma, "for"},          {Celda::Condición, "uth"},
    {Celda::Jugadas, "spe"},         {Celda::Anotación, "mal"},      {Celda::Pases, "fra"},
    {Celda::Lateral, "ytt"},         {Celda::BalónParado, "fas"},    {Celda::Defensa, "bac"},
    {Celda::Portería, "mlv"},        {Celda::Edad, "ald"},           {Celda::Experiencia, "rut"},
    {Celda::Liderazgo, "led"},       {Celda::País, "CountryID"},     {Celda::Especialidad, "speciality"},
    {Celda::Carácter, "gentleness"}, {Celda::Honestidad, "honesty"}, {Celda::Agresividad, "Aggressiveness"}};

/// The game withholds these while a match is being played.
constexpr Origen kReservados[] = {{Celda::Lesión, "ska"},           {Celda::GolesEnCarrera, "gev"},
                                  {Celda::GolesDeLiga, "gtl"},      {Celda::GolesDeCopa, "gtc"},
                                  {Celda::GolesEnAmistosos, "gtt"}, {Celda::Hattricks, "hat"},
                                  {Celda::Tarjetas, "warnings"}};

// These are fetched with Buscar, so that a missing key leaves the cell empty. EsEntrenador depends
// on that.
constexpr Origen kDelEntrenador[] = {{Celda::TipoDeEntrenador, "TrainerType"},
                                     {Celda::NivelDeEntrenador, "TrainerSkill"}};

/// In euros the stored text is kept as it stands; another currency converts the number it begins with.
QString EnLaMoneda(const QString& importe)
{
    // A text that begins with no number is handed back as it is, so that it does not turn into a
    // false 0.
    const auto euros = LeerNúmeroInicial(importe);
    if (!euros || EnEuros())
        return importe;
    const double convertido = MonedaConFracción(*euros);
    // A whole amount goes through qint64 because QString::number would write a large double with
    // an exponent, 1500000 as 1.5e+06.
    return convertido == std::trunc(convertido) ? QString::number(static_cast<qint64>(convertido))
                                                : ConPunto(convertido);
}

double Sumar(const TablaJugadores& tabla, const std::function<double(const FilaJugador&)>& valor)
{
    double suma = 0;
    for (const FilaJugador& fila : tabla)
        suma += valor(fila);
    return suma;
}

// The reader is a template parameter because the two public functions differ only in whether &H
// and &O count as numbers. The initializers must keep the order in which Habilidades declares its
// fields.
template <double (*Leer)(QStringView)>
Habilidades HabilidadesCon(const SecciónHrf& jugador)
{
    return {.condición = Leer(jugador["uth"]),
            .jugadas = Leer(jugador["spe"]),
            .anotación = Leer(jugador["mal"]),
            .pases = Leer(jugador["fra"]),
            .lateral = Leer(jugador["ytt"]),
            .defensa = Leer(jugador["bac"]),
            .portería = Leer(jugador["mlv"])};
}

// An age of 25···40 gives 25 * 112 + 40 = 2840. Without a days part the section is empty and adds
// 0.
double EdadEnDías(const FilaJugador& fila)
{
    return fila.Número(Celda::Edad) * kDíasPorAño +
           NúmeroInicial(fila[Celda::Edad].section(kSeparadorDeEdad, 1));
}

} // namespace

// Works only while Posición counts from 0 in the same order as the cells from ComoPortero to
// ComoDelantero.
Celda CeldaDe(Posición posición)
{
    return static_cast<Celda>(static_cast<int>(Celda::ComoPortero) + static_cast<int>(posición));
}

// Inverts CeldaDe by trying each position, so the two cannot disagree. A cell that belongs to no
// position gives nullopt.
std::optional<Posición> PosiciónDe(Celda celda)
{
    const auto* posición = std::ranges::find(kPosiciones, celda, CeldaDe);
    return posición != kPosiciones.end() ? std::optional(*posición) : std::nullopt;
}

FilaJugador::FilaJugador(const Hrf::Jugador& jugador)
{
    const SecciónHrf& datos = jugador.datos;
    En(Celda::Id) = jugador.id;
    for (const auto& [celda, clave] : kLiterales)
        En(celda) = datos[clave];
    for (const auto& [celda, clave] : kReservados) {
        const QString valor = datos[clave];
        // The question mark reads as 0 wherever the cell is used as a number.
        En(celda) = valor == u"NOT AVAILABLE" ? "?" : valor;
    }
    // Still in tenths after the conversion; the totals and the marks divide by 10 themselves.
    En(Celda::Salario) = EnLaMoneda(datos["sal"]);
    // The game's index of a player's worth is no money, and reads alike in every language.
    En(Celda::Tsi) = datos["mkt"];
    for (const auto& [celda, clave] : kDelEntrenador)
        En(celda) = datos.Buscar(clave).value_or(QString());
    // Appended to the years copied above. A numeric read stops at the separator and so sees the
    // years alone.
    if (const QString días = datos["al2"]; días != kNoEncontrado)
        En(Celda::Edad) += kSeparadorDeEdad + días;
    En(Celda::Estrellas) = ConPunto(NúmeroInicial(datos["rating"]) / 2);
    Valorar(datos);
}

// Needs the cells for form, experience and trainer type to be filled already.
void FilaJugador::Valorar(const SecciónHrf& datos)
{
    const Habilidades habilidades = LeerHabilidades(datos);
    const double forma = Número(Celda::Forma);
    const double experiencia = (Número(Celda::Experiencia) - 1) * kPesoDeLaExperiencia;
    PorPosición<float> valores{};
    for (const Posición posición : kPosiciones) {
        // The best position is chosen from these reduced values, the same ones that the cells
        // show.
        valores[posición] = ADécimas(ValorPosición(posición, habilidades, forma) + experiencia);
        En(CeldaDe(posición)) = ConPunto(valores[posición]);
    }

    mejor_ = MejorPosición(valores);
    // Experience goes into the maximum as well, so that the percentage compares like with like. A
    // cell of 6.3 against a maximum of 8.4 gives 75.
    const double máximo = MáximoDePosición(mejor_, habilidades) + experiencia;
    cuota_ = máximo == 0 ? 0 : ADécimas(Número(CeldaDe(mejor_)) * 100 / máximo);
    En(Celda::MejorPosición) = EsEntrenador() ? '<' + Texto(ranura::kEntrenador).toUpper() + '>'
                                              : NombreDePosición(mejor_) + ' ' + En(CeldaDe(mejor_)) + '/' +
                                                    ConPunto(ADécimas(máximo)) + '=' + ConPunto(cuota_) + '%';
}

double FilaJugador::Número(Celda celda) const
{
    return NúmeroInicial((*this)[celda]);
}

double FilaJugador::NúmeroDecimal(Celda celda) const
{
    return NúmeroDecimalInicial((*this)[celda]);
}

// Reads the finished cells, not the snapshot, so the age goes in as whole years without its days.
PeticiónHAM FilaJugador::Petición() const
{
    const auto entero = [this](Celda celda) { return EnteroDecimalInicial((*this)[celda]); };
    return {.edad = entero(Celda::Edad),
            .condición = entero(Celda::Condición),
            .jugadas = entero(Celda::Jugadas),
            .anotación = entero(Celda::Anotación),
            .pases = entero(Celda::Pases),
            .lateral = entero(Celda::Lateral),
            .balónParado = entero(Celda::BalónParado),
            .defensa = entero(Celda::Defensa),
            .portería = entero(Celda::Portería),
            .experiencia = entero(Celda::Experiencia)};
}

// The rows own their texts, so the table may outlive the snapshot.
TablaJugadores LeerJugadores(const Hrf& hrf)
{
    const auto jugadores = hrf.Jugadores(kMáximoDeJugadores);
    return TablaJugadores(jugadores.begin(), jugadores.end());
}

Habilidades LeerHabilidades(const SecciónHrf& jugador)
{
    return HabilidadesCon<NúmeroInicial>(jugador);
}

Habilidades LeerHabilidadesEnDecimal(const SecciónHrf& jugador)
{
    return HabilidadesCon<NúmeroDecimalInicial>(jugador);
}

// Points into the table and is valid only until that changes. An empty id finds nothing, even if a
// row has one.
const FilaJugador* BuscarJugador(const TablaJugadores& tabla, const QString& id)
{
    const auto fila = std::ranges::find(tabla, id, [](const FilaJugador& f) { return f[Celda::Id]; });
    return fila != tabla.end() && !id.isEmpty() ? &*fila : nullptr;
}

TotalesDePlantilla Totalizar(const TablaJugadores& tabla)
{
    // Returns early because the averages below divide by the number of rows.
    if (tabla.empty())
        return {Texto(kJugadores) + ':', {}, "0", "0", "0"};

    const auto total = [&](Celda celda) {
        return Sumar(tabla, [celda](const FilaJugador& fila) { return fila.Número(celda); });
    };
    const auto jugadores = std::ssize(tabla);
    const float cuota = ADécimas(Sumar(tabla, &FilaJugador::Cuota) / jugadores);
    // The integer division drops the rest: ages of 2840 and 3461 days average 3150, shown as
    // 28···14.
    const qint64 días = RedondearAlPar(Sumar(tabla, EdadEnDías)) / jugadores;
    const double estrellas = total(Celda::Estrellas);
    // The stars are cut to a whole number with ½ for any remainder, so 12.5 becomes 12½.
    return {QString("%1 %2 jugadores [%3 %4%]")
                .arg(Texto(kMis), QString::number(jugadores), Texto(kAl), ConMarcaRegional(cuota)),
            QString::number(días / kDíasPorAño) + kSeparadorDeEdad + QString::number(días % kDíasPorAño),
            ConMiles(RedondearEntero(total(Celda::Salario) / 10)),
            ConMiles(RedondearEntero(total(Celda::Tsi))),
            ConPunto(std::floor(estrellas)) + (std::floor(estrellas) == estrellas ? "" : "½")};
}
