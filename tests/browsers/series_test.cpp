/*
 * Checks the translation of a series name, such as "III.16", into the number that identifies the
 * series, and the level read from the same name. A result carries either the text to search for or
 * the slot of the message that refuses it.
 */
#include "browsers/series.h"

#include "tests/soporte/prueba.h"

namespace {

using enum Idioma;
using SeriesNames = Prueba;

TEST_F(SeriesNames, BecomeTheIdsOfTheLanguagesCountryAndOtherTextsPass)
{
    // Levels II to IV of Spain follow on from 3403: II.4 is 3403 + 4, III.16 is 3407 + 16 and
    // IV.64 is 3423 + 64. Level V starts afresh, V.238 being 5513 + 238. Case is ignored, but a
    // leading space is enough to make the text pass unchanged.
    const std::tuple<Idioma, QString, QString> casos[] = {
        {Español, "primera", "3403"}, {Español, "ii.4", "3407"},
        {Español, "III.16", "3423"},  {Español, "IV.64", "3487"},
        {Español, "V.238", "5751"},   {Español, "VI.1024", "15342"},
        {Español, "VII.1", "38037"},  {Español, "VIII.1024", "54825"},
        {Català, "Primera", "3403"},  {Galego, "primeira", "3403"},
        {Galego, "V.12", "5525"},     {Português, "Campeonato Brasileiro", "3229"},
        {Português, "II.1", "3230"},  {Português, "III.1", "3234"},
        {Português, "IV.64", "3313"}, {Português, "V.238", "11284"},
        {Português, "VI.1", "52757"}, {Español, "IX.1", "IX.1"},
        {Español, ".5", ".5"},        {Español, " II.3", " II.3"},
        {English, "3403", "3403"}};
    for (const auto& [idioma, nombre, id] : casos)
        EXPECT_EQ(UnidadDeSerie(nombre, idioma).texto, id) << nombre;
}

TEST_F(SeriesNames, AreRefusedWhenTheGroupOrItsIdIsUnknown)
{
    // Slots 68 to 73 and 446 go by level, from II to VIII. V.257 is past the last group and gets
    // 71, while V.239 is a possible group whose id is unknown and gets 64.
    const std::tuple<Idioma, QString, int> casos[] = {
        {Español, "II.0", 68},    {Español, "II.5", 68},  {Español, "III.", 69},
        {Español, "IV.1.5", 70},  {Español, "V.257", 71}, {Español, "VI.x", 72},
        {Português, "VII.5", 73}, {Català, "VII.5", 73},  {English, "VIII.5", 446},
        {Español, "V.239", 64},   {English, "II.1", 64},  {English, "top division", 64}};
    for (const auto& [idioma, nombre, ranura] : casos)
        EXPECT_EQ(UnidadDeSerie(nombre, idioma).rechazo, ranura) << nombre;
}

TEST_F(SeriesNames, TellTheLevel)
{
    // The numeral before the dot decides; a name without one counts as level 1, and an unknown
    // numeral gives an empty text.
    const std::pair<QString, QString> casos[] = {{"VI.517", "6"}, {"Primera", "1"}, {".5", "1"}, {"X.1", ""}};
    for (const auto& [nombre, nivel] : casos)
        EXPECT_EQ(NivelDeSerie(nombre), nivel) << nombre;
}

} // namespace
