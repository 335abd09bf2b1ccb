/*
 * Fills a team's record from one answer, tag by tag, and swaps the values that stand for a state
 * for words of the language table. Once the record is full, the swapped fields are found by
 * comparing them with the raw values, and are noted in redactados. The words are fixed at that
 * moment, so a change of language needs the answer read again.
 */
#include "browsers/ficha.h"

#include "browsers/respuesta.h"
#include "shared/busqueda.h"
#include "shared/textos.h"

namespace {

constexpr int kJugandoPromoción = 34;
constexpr int kOculto = 35;
constexpr int kSí = 36;
constexpr int kNo = 37;
constexpr int kJugandoUnPartido = 38;

QString EntreParéntesis(int ranura)
{
    return '(' + Texto(ranura) + ')';
}

/// The value, unless it is the one that stands for something else.
QString Salvo(const QString& valor, const QString& especial, const QString& sustituto)
{
    return valor == especial ? sustituto : valor;
}

QString SigueEnLaCopa(const QString& valor)
{
    // An empty tag is a state of its own, a match under way. A missing tag arrives as
    // kNoEncontrado instead and ends as an empty text, like any value other than true or false.
    if (valor.isEmpty())
        return EntreParéntesis(kJugandoUnPartido);
    const QString minúsculas = valor.toLower();
    if (minúsculas == "true")
        return Texto(kSí);
    return minúsculas == "false" ? Texto(kNo) : QString();
}

} // namespace

FichaDeEquipo LeerFichaDeEquipo(const QString& respuesta)
{
    const auto valor = [&](const QString& etiqueta) { return ValorReparado(respuesta, etiqueta); };
    // A missing optional tag leaves its field empty instead of showing kNoEncontrado.
    const auto opcional = [&](const QString& etiqueta) { return Salvo(valor(etiqueta), kNoEncontrado, {}); };
    const auto racha = [&](const QString& etiqueta) {
        // The attribute is part of the text searched for, so a streak counts only when marked as
        // available. An empty one is turned into kNoEncontrado, and the two cases look alike to
        // the reader.
        return Salvo(valor(etiqueta + R"( Available="True")"), {}, kNoEncontrado);
    };
    // The owner is looked up as <Name because the search adds only the closing bracket, and Name>
    // is also the end of LeagueName> and ArenaName>. The supporter field is noted from the start,
    // as its text comes from the language table in both cases.
    FichaDeEquipo ficha{
        .país = valor("LeagueName"),
        .región = valor("RegionName"),
        .estadio = valor("ArenaName"),
        .división = Salvo(valor("LeagueLevelUnitName"), {}, EntreParéntesis(kJugandoPromoción)),
        .unidad = valor("LeagueLevelUnitID"),
        .clubDeFans = opcional("FanclubName"),
        .sigueEnLaCopa = SigueEnLaCopa(valor("StillInCup")),
        .invicto = racha("NumberOfUndefeated"),
        .victorias = racha("NumberOfVictories"),
        .firmas = opcional("NumberOfGuestbookItems"),
        .dueño = Salvo(valor("<Name"), "HIDDEN", EntreParéntesis(kOculto)),
        .usuario = valor("Loginname"),
        .idioma = valor("LanguageName"),
        .supporter = Texto(valor("HasSupporter") == "True" ? kSí : kNo),
        .icq = valor("ICQ"),
        .jugandoDesde = FechaLegible(valor("ActivationDate")),
        .fechaDePedido = FechaLegible(valor("SignupDate")),
        .últimaConexión = FechaLegible(valor("LastLoginDate")),
        .fechaDelAnuncio = opcional("SendDate"),
        .asunto = opcional("Subject"),
        .anuncio = opcional("Body"),
        .redactados = {&FichaDeEquipo::supporter},
    };
    // A difference from the raw value means that Salvo put its substitute there.
    if (ficha.división != valor("LeagueLevelUnitName"))
        ficha.redactados.push_back(&FichaDeEquipo::división);
    // No check against the raw value is needed: SigueEnLaCopa returns words of the table or
    // nothing.
    if (!ficha.sigueEnLaCopa.isEmpty())
        ficha.redactados.push_back(&FichaDeEquipo::sigueEnLaCopa);
    if (ficha.dueño != valor("<Name"))
        ficha.redactados.push_back(&FichaDeEquipo::dueño);
    return ficha;
}
