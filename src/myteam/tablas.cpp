/*
 * Translates two kinds of game numbers through constant tables: a league id becomes its country's
 * id by a walk over pairs, and a training type becomes a text slot by its position in an array.
 * The functions share no state and need no order of calls, and an unknown number gives an empty
 * text or `kNoEncontrado`.
 */
#include "myteam/tablas.h"

#include "shared/busqueda.h"
#include "shared/numeros.h"
#include "shared/textos.h"

namespace {

// clang-format off
constexpr std::pair<int, int> kPaísDeCadaLiga[] = {
    {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {11, 10}, {12, 11}, {14, 12},
    {15, 13}, {16, 22}, {17, 14}, {18, 17}, {19, 18}, {20, 27}, {21, 16}, {22, 25}, {23, 21}, {24, 26},
    {25, 23}, {26, 15}, {27, 24}, {28, 19}, {29, 20}, {30, 29}, {31, 30}, {32, 31}, {33, 32}, {34, 28},
    {35, 34}, {36, 35}, {37, 36}, {38, 37}, {39, 33}, {44, 38}, {45, 39}, {46, 40}, {47, 41}, {50, 45},
    {51, 44}, {52, 46}, {53, 48}, {54, 49}, {55, 50}, {56, 47}, {57, 43}, {58, 42}, {59, 53}, {60, 52},
    {61, 56}, {62, 55}, {63, 51}, {64, 57}, {66, 61}, {67, 66}, {68, 62}, {69, 63}, {70, 65}, {71, 64},
    {72, 67}, {73, 68}, {74, 69}, {75, 70}, {76, 71}, {77, 72}, {79, 75}, {80, 76}, {81, 77}, {83, 78},
    {84, 79}, {85, 80}, {88, 83}, {89, 82}, {91, 87}, {93, 88}, {94, 89}, {95, 90}, {96, 91}, {97, 92},
    {98, 94}, {99, 95}, {100, 96}, {101, 97}, {102, 98}, {103, 99}, {104, 100}, {105, 101}, {106, 103},
    {107, 102}, {110, 105}, {111, 121}, {112, 122}, {113, 123}, {117, 125}, {118, 126}, {119, 127},
    {120, 128}, {121, 86}, {122, 104}, {123, 129}, {124, 130}, {125, 131}, {126, 132}, {127, 134}, {128, 135},
    {129, 133}, {130, 137}, {131, 136}, {132, 138}, {133, 139}, {134, 140},
};
// clang-format on

constexpr std::array kRanuraDeCadaEntrenamiento = {759, 132, 139, 137, 138, 136, 760,
                                                   761, 134, 153, 862, 863, 864};

} // namespace

QString PaísDeLiga(const QString& liga)
{
    for (const auto& [idDeLiga, idDePaís] : kPaísDeCadaLiga) {
        // The table's number is turned into text, not the argument into a number, so "11" finds
        // country "10" while "011" finds nothing.
        if (liga == QString::number(idDeLiga))
            return QString::number(idDePaís);
    }
    return {};
}

QString NombreEntrenamiento(const QString& tipo)
{
    // The type is itself the index, so the order of the array matters: type 2 reads slot 139, and
    // 13 is already past the end.
    const auto índice = ÍndiceExacto(tipo, kRanuraDeCadaEntrenamiento.size());
    return índice ? Texto(kRanuraDeCadaEntrenamiento[*índice]) : kNoEncontrado;
}
