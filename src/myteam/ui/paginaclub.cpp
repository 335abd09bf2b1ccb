/*
 * Builds four cards of club values and colours each value by how it compares with the one shown
 * before. The card builders create the labels through Marcado, which both links them to the
 * snapshot and lists them for comparison. Mostrar then lets the base class write the texts, asks
 * anteriores_ for the trend and tooltip of each listed label, and colours it. The kind of training
 * goes a separate way, since it can change but not rise or fall.
 */
#include "myteam/ui/paginaclub.h"

#include "shared/niveles.h"
#include "shared/textos.h"

using matriz::kClub;
using matriz::kEconomy;
using matriz::kTeam;

namespace {

constexpr int kTítuloDePágina = 421;
constexpr int kPrimerEspecialista = 431;
constexpr int kTácticas = 438;
constexpr int kEscalaDeEspíritu = 443;
constexpr int kEscalaDeConfianza = 444;
constexpr int kEscalaDeJuveniles = 445;
constexpr int kTiposDeEntrenamiento = 837;
constexpr int kInicio = 861;

/// The words of a mood, with the one at which a new club starts set off: "5<calmados>5".
Leyenda EscalaDeHumor(std::vector<int> ranuras, int inicio)
{
    // Captured by value, because the caption is called after this function has returned.
    return [ranuras, inicio] {
        QStringList palabras;
        for (const int ranura : ranuras)
            palabras += Texto(ranura);
        // With inicio 5 and the twelve slots used below, the sixth word, slot 559, comes out as
        // "5<word>5". inicio must lie inside the list.
        palabras[inicio] = QString("%1<%2>%1").arg(QString::number(inicio), palabras[inicio]);
        return palabras.join(" | ");
    };
}

/// Pure green cannot be read on a light field, so it comes with a dark one.
void Colorear(Etiqueta& campo, Tendencia tendencia)
{
    constexpr QColor kFondoDelVerde{0, 72, 32};
    // Both branches set the ground and the text colour: the same label is coloured again for each
    // snapshot, and would otherwise keep the dark field of an earlier rise.
    if (tendencia == Tendencia::Mejor)
        campo.ConFondo(kFondoDelVerde)->ConColor(color::kVerde);
    else
        campo.ConFondo(color::kCampo)->ConColor(tendencia == Tendencia::Peor ? color::kRojo : color::kNegro);
}

QWidget* Grupo(const QString& nombre, QLayout* contenido)
{
    return Tarjeta(nombre, RanuraDelNombre(nombre), contenido);
}

} // namespace

PáginaClub::PáginaClub() : PáginaDeLogi(3)
{
    // Making the cards also fills marcados_ and tipoDeEntrenamiento_, which Mostrar needs.
    auto* grupos =
        Ceñida(Rejilla({{Especialistas(), Estados()}, {Tácticas(), Entrenamiento()}}, {2, 3}), 120);
    Componer(Ranura(kTítuloDePágina, ":"),
             Columna({{grupos, 1}, Nota("P442")->ConLetra(Letra())->Centrada()}));
}

Etiqueta* PáginaClub::Marcado(const MatrizDeLogi& matriz, int índice)
{
    marcados_.push_back(Campo(matriz, índice)->ConLetra(Negrita(11))->Centrada());
    return marcados_.back();
}

QWidget* PáginaClub::Especialistas()
{
    auto* filas = Rejilla({}, {3, 1});
    // Captions P431 to P437 go with club(0) to club(6).
    for (int i = 0; i < 7; ++i)
        AñadirFila(filas, {Rótulo('P' + QString::number(kPrimerEspecialista + i), ":"), Marcado(kClub, i)});
    return Grupo("P430", filas);
}

QWidget* PáginaClub::Estados()
{
    // One row per state: caption, value, scale, words and starting value. The two lists of slots
    // have a word for each step, 12 for 0 to 11 and 10 for 0 to 9, so a word's place in the list
    // is its value.
    const struct {
        const char* rótulo;
        Etiqueta* valor;
        const char* escala;
        const char* desde;
        const char* hasta;
        Leyenda palabras;
        int inicio;
    } estados[] = {{"P423", Marcado(kTeam, 3), "P429a", "-1", "9+", Ranura(kEscalaDeEspíritu), 3},
                   {"P424", Marcado(kTeam, 5), "P429b", "0", "9", Ranura(kEscalaDeConfianza), 5},
                   {"P425", Marcado(kClub, 7), "P429c", "0", "8", Ranura(kEscalaDeJuveniles), 1},
                   {"P426", Marcado(kEconomy, 0), "P429d", "0", "11",
                    EscalaDeHumor({556, 557, 813, 558, 814, 559, 560, 561, 562, 563, 564, 808}, 5), 5},
                   {"P427", Marcado(kEconomy, 1), "P429e", "0", "9",
                    EscalaDeHumor({556, 557, 558, 559, 560, 561, 562, 563, 564, 808}, 4), 4}};

    auto* filas = Rejilla({}, {3, 1, 0, 0});
    // Counts from 2, so the five starting values are named Label2 to Label6.
    for (int número = 2; const auto& estado : estados) {
        auto* escala = Rótulo(estado.escala, Rango(estado.desde, estado.hasta))->ConColor(color::kTintaSuave);
        auto* inicio = new Etiqueta("Label" + QString::number(número++), QString::number(estado.inicio));
        AñadirFila(filas, {Rótulo(estado.rótulo, ":"), estado.valor, ConPista(escala, estado.palabras),
                           ConPista(inicio->ConLetra(Letra(7))->ConColor(color::kAcero), Ranura(kInicio))});
    }
    AñadirFila(filas, {Rótulo("P428", ":"), Marcado(kClub, 8)});
    return Grupo("P422", filas);
}

QWidget* PáginaClub::Tácticas()
{
    // Every team masters 4-4-2, so a snapshot has no value for it.
    constexpr int kExcelente = 8;
    // Made with Dato instead of Campo, so Mostrar neither overwrites nor marks it.
    auto* dominada = Dato("team(1)")->ConLetra(Negrita(11))->Centrada();
    dominada->setText(QString::number(kExcelente));
    ConPista(dominada, [] { return PalabraDeNivel(kExcelente); });

    auto* filas = Rejilla({{new Etiqueta("Lteam(0)", "4-4-2"), dominada}}, {0, 1, 0, 1});
    for (int i = 0; const char* formación : {"4-3-3", "4-5-1", "3-5-2", "5-3-2", "3-4-3", "5-4-1"}) {
        // i is already raised when the cells are placed, which leaves the first cell to 4-4-2. The
        // fourth name, 5-3-2, gets index 10, and then i = 4 puts it in row 0, columns 2 and 3.
        const int índice = 7 + i++;
        filas->addWidget(new Etiqueta(Elemento("Lteam", índice), formación), i % 4, i / 4 * 2);
        filas->addWidget(Marcado(kTeam, índice), i % 4, i / 4 * 2 + 1);
    }
    return Tarjeta(
        "P438", [] { return Texto(kTácticas) + ' ' + Rango("1", "8")(); }, filas);
}

QWidget* PáginaClub::Entrenamiento()
{
    // Kept out of marcados_, as one kind of training is not better than another.
    tipoDeEntrenamiento_ = ConPista(Campo(kTeam, 2)->Centrada(), Ranura(kTiposDeEntrenamiento));
    return Grupo("P439", Rejilla({{Rótulo("P440", ":"), Marcado(kTeam, 0), new Etiqueta("Lteam(13)", "%")},
                                  {Rótulo("P836", ":"), Marcado(kTeam, 4), new Etiqueta("Lteam(14)", "%")},
                                  {Rótulo("P441", ":"), tipoDeEntrenamiento_}},
                                 {1, 1, 0}));
}

void PáginaClub::Mostrar(const Paneles& paneles)
{
    // The comparison below reads the labels' texts, so the base class must have written them
    // first.
    PáginaDeLogi::Mostrar(paneles);
    for (Etiqueta* campo : marcados_) {
        // The object name identifies the field in anteriores_, so it must stay the same from one
        // snapshot to the next.
        const auto [tendencia, pista] = anteriores_.Marcar(campo->objectName(), campo->text());
        campo->setToolTip(pista);
        Colorear(*campo, tendencia);
    }
    const bool otroTipo = anteriores_.HaCambiado(tipoDeEntrenamiento_->objectName(), paneles.team[2]);
    // Mejor only borrows the green here, to say that the kind is another one.
    Colorear(*tipoDeEntrenamiento_, otroTipo ? Tendencia::Mejor : Tendencia::Igual);
}
