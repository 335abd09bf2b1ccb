/*
 * Types a league search before any login, which brings the my-team window to the front, and
 * repeats the search once the login has ended. It then follows the links from calendar to league
 * to team and expects no warning on the way.
 */
#include "tests/app/programa.h"

namespace {

using BrowsersInTheProgram = PruebaDelPrograma;

TEST_F(BrowsersInTheProgram, SearchThroughTheLoginOfTheMyTeamWindow)
{
    const Principal& principal = ArrancarEn(Idioma::Español);
    const QWidget& logi = Hijo(principal, "Logi");
    Teclear(logi, "Login", "míster");
    Teclear(logi, "Password", sustituto::kCódigoDeDemo);

    Pulsar(principal, "MCalendario");
    const QWidget& calendario = Hijo(principal, "Calendario");
    Teclear(calendario, "Lista", "II.3\r");
    EXPECT_EQ(AlFrente(), "Logi");
    // Nothing here clicks Actualizar; the test only waits for it to be enabled again.
    ASSERT_TRUE(Esperar([&] { return Hijo(logi, "Actualizar").isEnabled(); }));

    Pulsar(principal, "MCalendario");
    Pulsar(calendario, "Buscar");
    ASSERT_TRUE(Esperar([&] { return TextoDe(calendario, "dLeagueLevelUnitName") == "II.3"; }));

    Pulsar(calendario, "ClasificaciónManual");
    EXPECT_EQ(AlFrente(), "Ligas");
    Pulsar(principal, "dTeamName(0)");
    EXPECT_EQ(AlFrente(), "Equipos");
    EXPECT_TRUE(Esperar([&] { return TextoDe(principal, "dEquipo") == TextoDe(principal, "dTeamName(0)"); }));
    EXPECT_THAT(avisos, testing::IsEmpty());
}

} // namespace
