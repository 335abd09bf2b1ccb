#include "standin/demo.h"
#include "tests/app/programa.h"

using PlannerInTheProgram = PruebaDelPrograma;

TEST_F(PlannerInTheProgram, TakesTheSeatsAndSupportersOfTheSnapshotShown)
{
    const Principal& principal = ArrancarEn(Idioma::Español);
    const QWidget& logi = Hijo(principal, "Logi");
    Teclear(logi, "Login", "ana");
    Teclear(logi, "Password", sustituto::kCódigoDeDemo);
    Pulsar(logi, "Actualizar");
    ASSERT_TRUE(Esperar([&] { return !TextoDe(logi, "club(8)").isEmpty(); }));

    Pulsar(principal, "P629");
    Pulsar(principal, "MEstadio");
    const QWidget& estadio = Hijo(principal, "Estadio");
    Pulsar(estadio, "Actual");
    for (int fila = 1; fila <= 4; ++fila)
        EXPECT_EQ(TextoDe(estadio, Elemento("EstadioActual", fila)), TextoDe(logi, Elemento("arena", fila)));
    EXPECT_GT(TextoDe(estadio, "EstadioActual(5)").toInt(), 0);
    EXPECT_EQ(TextoDe(estadio, "ClubAficionados"), TextoDe(logi, "club(8)"));
}
