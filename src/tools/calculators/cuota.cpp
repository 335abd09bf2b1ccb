/*
 * Works out and formats percentages; a total of 0 is caught before it could divide.
 */
#include "tools/calculators/cuota.h"

#include "platform/regional.h"
#include "shared/numeros.h"

float Cuota(double parte, double total, int decimales)
{
    return total == 0 ? 0 : Redondear(static_cast<float>(parte * 100 / total), decimales);
}

QString ConPorCiento(double porcentaje)
{
    return ConMarcaRegional(static_cast<float>(porcentaje)) + '%';
}
