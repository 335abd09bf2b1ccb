/*
 * Checks that the stadium planner's Actual button copies the four seat counts and the supporters
 * from the snapshot that the my-team window shows after a download, and gives a positive fifth
 * figure.
 */
#include "tests/app/programa.h"

using PlannerInTheProgram = PruebaDelPrograma;

TEST_F(PlannerInTheProgram, TakesTheSeatsAndSupportersOfTheSnapshotShown)
{
    const Principal& principal = ArrancarEn(Idioma::Español);
    const QWidget& logi = Hijo(principal, "Logi");
    Descargar();

    const QWidget& estadio = AbrirUtilidad("MEstadio");
    Pulsar(estadio, "Actual");
    for (int fila = 1; fila <= 4; ++fila)
        EXPECT_EQ(TextoDe(estadio, Elemento("EstadioActual", fila)), TextoDe(logi, Elemento("arena", fila)));
    EXPECT_GT(TextoDe(estadio, "EstadioActual(5)").toInt(), 0);
    EXPECT_EQ(TextoDe(estadio, "ClubAficionados"), TextoDe(logi, "club(8)"));
}
