#include "myteam/ui/fichadejugador.h"

#include "myteam/rasgos.h"
#include "myteam/ui/pagina.h"
#include "myteam/ui/vistadejugadores.h"
#include "shared/niveles.h"
#include "shared/paises.h"

namespace {

constexpr int kPrimerRasgo = 531;
constexpr int kPrimeraEscala = 613;
/// A name of 35 letters, with wide ones among them.
const QString kNombreLargo = "Maximiliano Sebastián Wolfeschlegel";
/// A player's id has nine digits today, and the box leaves room for a tenth.
constexpr int kCifrasDeId = 10;

Etiqueta* RótuloDeRasgo(int rasgo)
{
    return Rótulo(Elemento("LCol", rasgo), Ranura(kPrimerRasgo + rasgo, ":"));
}

/// The range of a trait, with its words as tooltip. The first trait, the country, has none.
Etiqueta* Escala(int rasgo, const QString& desde, const QString& hasta)
{
    auto* rango = Rótulo(Elemento("LCol", rasgo + 5), Rango(desde, hasta))->ConColor(color::kTintaSuave);
    return ConPista(rango->ConLetra(Letra(6.5)), Ranura(kPrimeraEscala + rasgo - 1));
}

} // namespace

FichaDeJugador::FichaDeJugador()
{
    setObjectName("Frame9");
    setFont(Letra(7.5));

    auto* nombre = Campo(Celda::Nombre)->ConFondo(color::kMarino)->ConColor(color::kBlanco);
    // Two first names and two surnames are common. Such a name shrinks to the table's letter before it
    // is cut, and the card is wide enough for one of 35 letters in that letter.
    const QFont menor = VistaDeJugadores::LetraDeTabla(kCuerpo, true);
    nombre->ConLetra(Negrita(9))->Encogible(menor)->setObjectName("Col1B");
    nombre->setMinimumWidth(QFontMetrics(menor).horizontalAdvance(kNombreLargo) +
                            nombre->contentsMargins().left() + nombre->contentsMargins().right() + 1);
    const auto cifra = [this](Celda celda, Conversión texto, Conversión pista) {
        Etiqueta* campo = Campo(celda, texto, pista);
        campo->setFixedWidth(Medida(330));
        return campo;
    };
    auto* rasgos = Rejilla(
        {{RótuloDeRasgo(0)},
         {RótuloDeRasgo(1), cifra(Celda::Especialidad, nullptr, PalabraEspecialidad), Escala(1, "0", "5")},
         {RótuloDeRasgo(2), cifra(Celda::Carácter, nullptr, PalabraCarácter), Escala(2, "0", "5")},
         {RótuloDeRasgo(3), cifra(Celda::Honestidad, nullptr, PalabraHonestidad), Escala(3, "0", "5")},
         {RótuloDeRasgo(4), cifra(Celda::Agresividad, AgresividadMostrada, PalabraAgresividad),
          Escala(4, "0", "4")},
         {RótuloDeRasgo(5), cifra(Celda::NivelDeEntrenador, nullptr, PalabraDeNivel), Escala(5, "1", "8"),
          Campo(Celda::TipoDeEntrenador, PalabraDeEntrenador)}});
    auto* marco = Nuevo<QWidget>("Frame10");
    marco->setLayout(Ceñida(Fila({bandera_})));
    rasgos->addWidget(Campo(Celda::País, País), 0, 1, 1, 3);
    rasgos->addWidget(marco, 1, 3, 4, 1);
    rasgos->setVerticalSpacing(Medida(22));
    rasgos->setHorizontalSpacing(Medida(60));

    auto* id = Campo(Celda::Id)->ConLetra(Letra(7.5));
    // The rest of the row is the name's.
    id->setFixedWidth(id->fontMetrics().horizontalAdvance(QString(kCifrasDeId, '0')) +
                      id->contentsMargins().left() + id->contentsMargins().right() + 1);
    auto* todo = Ceñida(Columna({Fila({{nombre, 1}, id}), {rasgos, 1}}), 45);
    todo->setContentsMargins(QMargins() + Medida(75));
    setLayout(todo);
}

Etiqueta* FichaDeJugador::Campo(Celda celda, Conversión texto, Conversión pista)
{
    auto* campo = Dato("Col" + QString::number(static_cast<int>(celda)))->ConLetra(Negrita(7.5))->Centrada();
    campo->setContentsMargins(Medida(45), Medida(15), Medida(45), Medida(15));
    rasgos_.push_back({campo, celda, texto, pista});
    return campo;
}

void FichaDeJugador::Mostrar(const FilaJugador* jugador)
{
    for (const auto& [campo, celda, texto, pista] : rasgos_) {
        const QString valor = jugador ? (*jugador)[celda] : QString();
        campo->setText(texto ? texto(valor) : valor);
        campo->setToolTip(pista && !campo->text().isEmpty() ? pista(campo->text()) : QString());
    }
    bandera_->AnimarBandera(jugador ? (*jugador)[Celda::País] : QString());
}
