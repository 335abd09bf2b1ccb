/*
 * Drives the browser windows from the keyboard down to the cache: a test plants files or canned
 * server answers, types or clicks in a window, waits for it to finish, then checks its fields, the
 * cached files, the saved setting and the requests made. A search reaches the server only after
 * `Conectar`; without it the login comes first. `Pedidas` hands over the requests made since it
 * was last called, so each loop pass starts from nothing, while `avisos` gathers warnings over a
 * whole test. Answers marked `Retenida` wait for `Soltar`, which lets a test act in the middle of
 * a search.
 */
#include "platform/codigos.h"
#include "shared/ajustes.h"
#include "shared/busqueda.h"
#include "tests/browsers/exploradores.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

namespace {

using enum Consulta;
using testing::ElementsAre;
using testing::IsEmpty;
using BrowserSearch = PruebaDeExploradores;
using BrowserList = PruebaDeExploradores;

// Common start of each expected request. With "team&teamId=" and "100" added it gives
// "/Common/chppxml.axd?file=team&teamId=100", the form in which `Pedidas` reports it.
const QString kChpp = "/Common/chppxml.axd?file=";

TEST_F(BrowserSearch, CachesTheAnswerByteForByteListsItAndRemembersIt)
{
    // The typed text and the id differ on purpose: the blank and the zeros of " 00482111" must go,
    // and "v.12" must become 5525 before anything is asked. "3403" is the plain case, an id typed
    // as it is.
    const struct {
        Consulta consulta;
        QString texto, petición, archivo, clave, id, nombre;
    } casos[] = {{Equipo, " 00482111", "team&teamId=", "Equipos/", "Equipo", "482111", "Deportivo Sobremesa"},
                 {Clasificación, "v.12", "leaguedetails&leagueLevelUnitID=", "Clasificaciones/",
                  "Clasificación", "5525", "V.12"},
                 {Consulta::Calendario, "3403", "leaguefixtures&leagueLevelUnitID=", "Calendarios/",
                  "Calendario", "3403", "Primera"}};
    Conectar();
    for (const auto& caso : casos) {
        const QString destino = kChpp + caso.petición + caso.id;
        // Fetched straight from the server, past the window, to have the exact answer that the
        // cached file must equal.
        const QString respuesta = Resultado(DescargarTexto(servidor.Dirección() + destino));
        const Explorador& ventana = Buscar(caso.consulta, caso.texto);

        // One request is the direct download above, the other the window's own. A further request,
        // say to look up a series name, would make a third and fail here.
        EXPECT_THAT(Pedidas(), ElementsAre(destino, destino));
        EXPECT_EQ(LeerArchivo(caso.archivo + caso.id + ".xml"), respuesta);
        EXPECT_EQ(Lista(ventana).count(), 1);
        EXPECT_EQ(TextoDe(ventana, "Lista"), caso.nombre);
        EXPECT_EQ(TextoDe(ventana, "Buscar"), "Actualizar");
        EXPECT_EQ(LeerAjuste(caso.clave), caso.id);
    }
    EXPECT_THAT(avisos, IsEmpty());
}

TEST_F(BrowserSearch, UpdatesAListedEntryInItsPlaceAndThenRunsTheLatestSearchAskedMeanwhile)
{
    Plantar("Clasificaciones/3406.xml", XmlDeSerie("3406", "Antigua"));
    Plantar("Clasificaciones/9.xml", XmlDeSerie("9", "Otra"));
    Conectar();
    // The planted file calls 3406 "Antigua" and the server calls it "II.3", so the entry's text
    // tells whether the update has arrived.
    servidor.Sustituir(
        "3406", {.cuerpo = XmlDeSerie("3406", "II.3").toUtf8(), .avería = sustituto::Avería::Retenida});
    Explorador& ligas = Ver(Clasificación);
    // No entry is called "II.3" yet, so the fields stay empty. The name still resolves to 3406,
    // which is listed, and that makes this an update and not a first search.
    Teclear(ligas, "Lista", "II.3\r");
    EXPECT_EQ(TextoDe(ligas, "Buscar"), "Actualizando");
    EXPECT_FALSE(Hijo(ligas, "Buscar").isEnabled());
    EXPECT_EQ(TextoDe(ligas, "dLeagueLevelUnitName"), "");
    // The request for 3406 must be on its way before more is typed; otherwise the next searches
    // would not come in the middle of one.
    ASSERT_TRUE(Esperar([&] { return servidor.Peticiones().size() > 1; }));

    // The later of the two takes the place of the earlier, whose series name is read at once all the same.
    Teclear(ligas, "Lista", "3403\r");
    Teclear(ligas, "Lista", "v.12\r");
    EXPECT_EQ(TextoDe(ligas, "Lista"), "5525");
    EXPECT_EQ(TextoDe(ligas, "Buscar"), "Actualizando");
    servidor.Soltar();
    EsperarA(ligas);
    // 3403 is missing because 5525 replaced it in the wait, and 5525 goes out only after 3406 has
    // been answered.
    EXPECT_THAT(Pedidas(), ElementsAre(kChpp + "leaguedetails&leagueLevelUnitID=3406",
                                       kChpp + "leaguedetails&leagueLevelUnitID=5525"));
    EXPECT_EQ(Lista(ligas).count(), 3);
    // The update renames entry 0 where it stands. The list grows from two to three only through
    // 5525, which is added at index 2.
    EXPECT_EQ(Lista(ligas).itemText(0), "II.3");
    EXPECT_EQ(Lista(ligas).currentIndex(), 2);
    EXPECT_EQ(TextoDe(ligas, "Lista"), "V.12");
    EXPECT_EQ(TextoDe(ligas, "dLeagueLevelUnitName"), "V.12");
    EXPECT_EQ(LeerAjuste("Clasificación"), "5525");
    EXPECT_THAT(avisos, IsEmpty());
}

class OvertakenSearch : public PruebaDeExploradores {
protected:
    /// Asks for team 100, whose answer is held, and then for team 200, which `doscientos` answers.
    Explorador& CienYDoscientos(const QString& doscientos)
    {
        Conectar();
        servidor.Sustituir("teamId=100", {.cuerpo = Xml("TeamName", "Cien").toUtf8(),
                                          .avería = sustituto::Avería::Retenida});
        servidor.Sustituir("teamId=200", {.cuerpo = doscientos.toUtf8()});
        Explorador& equipos = Ver(Equipo);
        Teclear(equipos, "Lista", "100\r");
        // Without this wait the second search might be typed before the first was under way, and
        // nothing would be overtaken.
        EXPECT_TRUE(Esperar([&] { return servidor.Peticiones().size() > 1; }));
        Teclear(equipos, "Lista", "200\r");
        EXPECT_EQ(TextoDe(equipos, "Buscar"), "Buscando");
        servidor.Soltar();
        EsperarA(equipos);
        // Both requests are made, in the order typed. The answer for 100 is cached and listed
        // first even though the user has moved on to 200.
        EXPECT_THAT(Pedidas(), ElementsAre(kChpp + "team&teamId=100", kChpp + "team&teamId=200"));
        EXPECT_EQ(Lista(equipos).itemText(0), "Cien");
        EXPECT_TRUE(ExisteArchivo("Equipos/100.xml"));
        return equipos;
    }
};

TEST_F(OvertakenSearch, IsKeptButTheWindowEndsOnTheLaterOne)
{
    const Explorador& equipos = CienYDoscientos(Xml("TeamName", "Doscientos"));
    EXPECT_EQ(TextoDe(equipos, "Lista"), "Doscientos");
    EXPECT_EQ(TextoDe(equipos, "dEquipo"), "Doscientos");
    // "Cien" arrived first and holds index 0, so the later team stands at 1.
    EXPECT_EQ(Lista(equipos).currentIndex(), 1);
    EXPECT_TRUE(ExisteArchivo("Equipos/200.xml"));
    EXPECT_EQ(LeerAjuste("Equipo"), "200");
    EXPECT_THAT(avisos, IsEmpty());
}

TEST_F(OvertakenSearch, LeavesTheBoxOnALaterOneThatFails)
{
    // The first entry of a list that was empty must not take the box over.
    const Explorador& equipos = CienYDoscientos("");
    // The box keeps the typed id and no entry is chosen, although "Cien" is now in the list. The
    // button offers a search and not an update because 200 is not listed.
    EXPECT_EQ(TextoDe(equipos, "Lista"), "200");
    EXPECT_EQ(Lista(equipos).currentIndex(), -1);
    EXPECT_EQ(TextoDe(equipos, "Buscar"), "Buscar");
    EXPECT_THAT(avisos, ElementsAre(Error(31)));
}

// The id asked for is the number 12, but the answer must go back into "0012.xml". Writing it to
// "12.xml" would leave the same team in two files, which the entry count and the file list below
// rule out.
TEST_F(BrowserSearch, UpdatesATeamWhoseFileNameHasLeadingZerosInThatFile)
{
    Plantar("Equipos/0012.xml", Xml("TeamName", "Doce"));
    Conectar();
    servidor.Sustituir("teamId=12", {.cuerpo = Xml("TeamName", "Doce nuevo").toUtf8()});
    Explorador& equipos = Ver(Equipo);
    ElegirEntrada(equipos, "Lista", 0);
    EXPECT_EQ(TextoDe(equipos, "Buscar"), "Actualizar");
    Pulsar(equipos, "Buscar");
    EsperarA(equipos);
    EXPECT_THAT(Pedidas(), ElementsAre(kChpp + "team&teamId=12"));
    EXPECT_EQ(Lista(equipos).count(), 1);
    EXPECT_EQ(TextoDe(equipos, "dEquipo"), "Doce nuevo");
    EXPECT_THAT(ListarArchivos("Equipos", ".xml"), ElementsAre("0012.xml"));
    EXPECT_THAT(avisos, IsEmpty());
}

TEST_F(BrowserSearch, AFailureCostsNoCachedFileAndLeavesNoNewOne)
{
    const QString guardada = Xml("TeamName", "Guardado");
    Plantar("Equipos/7.xml", guardada);
    Conectar();

    // This search fails with a warning, yet the old file stays as it was and its team is still
    // shown.
    const Explorador& equipos = Buscar(Equipo, "7");
    EXPECT_EQ(LeerArchivo("Equipos/7.xml"), guardada);
    EXPECT_EQ(TextoDe(equipos, "dEquipo"), "Guardado");

    // The body repeats a readable team four times, so even a part of it might pass for a team. An
    // answer that breaks off must still leave no file.
    servidor.Sustituir("482111",
                       {.cuerpo = guardada.repeated(4).toUtf8(), .avería = sustituto::Avería::Corte});
    Buscar(Equipo, "482111");
    EXPECT_THAT(avisos, ElementsAre(Error(33), Error(31)));
    EXPECT_THAT(ListarArchivos("Equipos", ""), ElementsAre("7.xml"));
    EXPECT_EQ(Lista(equipos).currentIndex(), -1);
    EXPECT_EQ(TextoDe(equipos, "dEquipo"), kNoEncontrado);
    EXPECT_EQ(TextoDe(equipos, "Buscar"), "Buscar");
    // The setting follows the last team that could be shown, so the failed 482111 does not replace
    // 7.
    EXPECT_EQ(LeerAjuste("Equipo"), "7");

    // Coming back to the window clears the not-found text from the field but keeps what was typed,
    // ready for another try.
    Reactivar(Ver(Equipo));
    EXPECT_EQ(TextoDe(equipos, "dEquipo"), "");
    EXPECT_EQ(TextoDe(equipos, "Lista"), "482111");
}

TEST_F(BrowserSearch, AsksForNothingThatIsNoId)
{
    Conectar();
    Buscar(Clasificación, "");
    // Joined to its folder, this text would name "Zerlo.xml" one level higher, which is why the
    // top folder is searched for files at the end.
    Buscar(Clasificación, "../Zerlo");
    Buscar(Consulta::Calendario, "3403&file=login");
    // Eleven digits exceed the largest signed 32-bit number, 2147483647, so this must be refused
    // and not wrapped round to some other team.
    Buscar(Equipo, "99999999999");
    // The text stays as typed, whereas "v.12" elsewhere is replaced by its id 5525 while the
    // search waits.
    EXPECT_EQ(TextoDe(Buscar(Clasificación, "II.5"), "Lista"), "II.5");

    EXPECT_THAT(avisos, ElementsAre(Error(64), Error(64), Error(31), Aviso{Texto(68), Texto(74)}));
    EXPECT_THAT(Pedidas(), IsEmpty());
    EXPECT_THAT(ListarArchivos(".", ".xml"), IsEmpty());
}

TEST_F(BrowserSearch, ReadsATypedTeamInDecimalDigitsOnly)
{
    Conectar();
    // BASIC would read these as hexadecimal 16 and octal 15. Here neither starts with a decimal
    // digit, so the number is 0 and that is what the server is asked for.
    for (const QString texto : {"&H10", "&O17"}) {
        Buscar(Equipo, texto);
        EXPECT_THAT(Pedidas(), ElementsAre(kChpp + "team&teamId=0")) << texto;
    }
}

TEST_F(BrowserSearch, WithoutLoginGoesToTheLoginAndIsNotResumed)
{
    const Explorador& ligas = Buscar(Clasificación, "3403");
    EXPECT_EQ(inicios, 1);
    EXPECT_FALSE(ligas.Abierta());

    // The login has now succeeded, but the search that led to it is forgotten: the window keeps
    // the text, and no file appears until the user searches again.
    Conectar();
    Ver(Clasificación);
    EXPECT_EQ(TextoDe(ligas, "Lista"), "3403");
    EXPECT_EQ(TextoDe(ligas, "Buscar"), "Buscar");
    EXPECT_FALSE(ExisteArchivo("Clasificaciones/3403.xml"));
}

TEST_F(BrowserList, ShowsAMatchAtOnceAndLeavesTheTypingAlone)
{
    Plantar("Clasificaciones/3403.xml", XmlDeSerie("3403", DeAnsi("Divisió")));
    const Explorador& ligas = Ver(Clasificación);
    // A match needs the whole text: "34035" begins with the listed 3403 and still shows nothing.
    // Names match whatever their case, accented letters included, and an empty box leaves the
    // button without a caption.
    const std::tuple<QString, QString, QString> casos[] = {{"3403", "Divisió", "Actualizar"},
                                                           {"34035", "", "Buscar"},
                                                           {"DIVISIÓ", "Divisió", "Actualizar"},
                                                           {"", "", ""}};
    for (const auto& [texto, serie, botón] : casos) {
        Teclear(ligas, "Lista", texto);
        // The box must hold just what was typed; filling in the matched name would disturb someone
        // still typing a longer id.
        EXPECT_EQ(TextoDe(ligas, "Lista"), texto);
        EXPECT_EQ(TextoDe(ligas, "dLeagueLevelUnitName"), serie) << texto;
        EXPECT_EQ(TextoDe(ligas, "Buscar"), botón) << texto;
    }
}

TEST_F(BrowserList, ShowsALongNameFromItsStartAndWholeWhereItDropsDown)
{
    const QString largo = "Sociedad Deportiva Cigüeñas del Páramo Alto";
    Plantar("Equipos/1.xml", "<TeamName>Osos</TeamName>");
    Plantar("Equipos/2.xml", "<TeamName>" + DeAnsi(largo.toUtf8()) + "</TeamName>");
    Explorador& equipos = Ver(Equipo);
    QComboBox& lista = Lista(equipos);
    const QLineEdit& caja = *lista.lineEdit();
    // The test means something only if the name is too wide for the box; otherwise it would show
    // whole wherever the cursor stood.
    ASSERT_LT(caja.width(), caja.fontMetrics().horizontalAdvance(largo));
    // The long name may be at 0 or 1. With two entries, `1 - largoEn` is the other one, and the
    // arrow key below is chosen to lead back to it.
    const int largoEn = lista.findText(largo);

    ElegirEntrada(equipos, "Lista", largoEn);
    EXPECT_EQ(caja.text(), largo);
    EXPECT_EQ(caja.cursorPosition(), 0);
    EXPECT_GE(lista.view()->minimumWidth(), lista.view()->fontMetrics().horizontalAdvance(largo));

    ElegirEntrada(equipos, "Lista", 1 - largoEn);
    QTest::keyClick(&lista, largoEn == 0 ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_EQ(caja.text(), largo);
    EXPECT_EQ(caja.cursorPosition(), 0);

    // Going to a team by id must also show the name from its start, as picking it with the mouse
    // or the keys does.
    equipos.Ir("1");
    equipos.Ir("2");
    EXPECT_EQ(caja.cursorPosition(), 0);

    Teclear(equipos, "Lista", "Sociedad");
    EXPECT_EQ(caja.cursorPosition(), 8) << "typing keeps its place";
}

TEST_F(BrowserList, TellsSeriesOfTheSameNameApartById)
{
    // Both files carry the name "V.12" and put their own id in the season field, which makes that
    // field tell which of the two is on show.
    for (const QString id : {"11058", "5525"})
        Plantar("Calendarios/" + id + ".xml", XmlDeSerie(id, "V.12", Xml("Season", id)));
    GuardarAjuste("Calendario", "5525");

    Explorador& calendario = Ver(Consulta::Calendario);
    // Activating the window again must not look the entry up by its text, for both entries read
    // "V.12" and the other one might be found.
    Reactivar(calendario);
    EXPECT_EQ(TextoDe(calendario, "dSeason"), "5525");

    QTest::keyClick(&Lista(calendario), Qt::Key_Up);
    EXPECT_EQ(TextoDe(calendario, "dSeason"), "11058");
    QTest::keyClick(&Lista(calendario), Qt::Key_Down);
    EXPECT_EQ(TextoDe(calendario, "dSeason"), "5525");
}

TEST_F(BrowserList, CopesWithStrayFilesAndSettings)
{
    Plantar("Equipos/copia.xml", Xml("TeamName", "Copia"));
    Plantar("Equipos/12.XML", Xml("TeamName", "Doce"));
    Plantar("Equipos/13.xml", "roto");
    Plantar("Equipos/0014.xml", Xml("TeamName", "Catorce"));
    Plantar("Calendarios/1.xml", XmlDeSerie("1", "Ajena"));
    GuardarAjuste("Equipo", "12");
    // The path leads to a file that exists, planted just above in another folder. The standings
    // must stay empty and not follow it there.
    GuardarAjuste("Clasificación", "../Calendarios/1");
    EXPECT_EQ(TextoDe(Ver(Clasificación), "dLeagueLevelUnitName"), "");

    Explorador& equipos = Ver(Equipo);
    EXPECT_EQ(TextoDe(equipos, "dEquipo"), "Doce");
    // The three are 12, 13 and 14: an upper-case suffix, leading zeros and unreadable contents do
    // not keep a file out of the list, but a name that is no number does.
    ASSERT_EQ(Lista(equipos).count(), 3);
    const int roto = Lista(equipos).findText(kNoEncontrado);
    const int catorce = Lista(equipos).findText("Catorce");
    ASSERT_GE(roto, 0);
    ASSERT_GE(catorce, 0);

    ElegirEntrada(equipos, "Lista", catorce);
    EXPECT_EQ(TextoDe(equipos, "dEquipo"), "Catorce");
    // The setting holds the number, 14, and not the file name's "0014".
    EXPECT_EQ(LeerAjuste("Equipo"), "14");

    // Choosing the unreadable file and activating the window again give one warning between them.
    // The file is removed and the setting stays on the last team that could be read.
    ElegirEntrada(equipos, "Lista", roto);
    Reactivar(equipos);
    EXPECT_THAT(avisos, ElementsAre(Error(33)));
    EXPECT_FALSE(ExisteArchivo("Equipos/13.xml"));
    EXPECT_EQ(LeerAjuste("Equipo"), "14");
}

} // namespace
