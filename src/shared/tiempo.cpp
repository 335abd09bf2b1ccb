#include "shared/tiempo.h"

#include "platform/regional.h"
#include "platform/reloj.h"
#include "shared/textos.h"

namespace {

constexpr int kHace = 39;

struct Unidad {
    int segundos;
    int ranura;
};
constexpr Unidad kUnidades[] = {{24 * 60 * 60, 40}, {60 * 60, 41}, {60, 42}, {1, 43}};

/// Seconds as the wall clock counts them, from a midnight long ago.
qint64 SegundosDeReloj(const QDateTime& momento)
{
    return momento.date().toJulianDay() * kUnidades[0].segundos +
           momento.time().msecsSinceStartOfDay() / 1000;
}

} // namespace

QString HaceTiempo(const QString& fecha)
{
    const auto momento = LeerFecha(fecha);
    if (!momento)
        return {};
    const qint64 entonces = SegundosDeReloj(*momento);
    const qint64 ahora = SegundosDeReloj(Ahora());
    // What counts is the boundaries crossed: from 10:59 to 11:01 is one hour.
    for (const auto& [segundos, ranura] : kUnidades) {
        if (const qint64 cuenta = ahora / segundos - entonces / segundos; cuenta > 0)
            return QString("(%1 %2 %3)").arg(Texto(kHace), QString::number(cuenta), Texto(ranura));
    }
    return {};
}
