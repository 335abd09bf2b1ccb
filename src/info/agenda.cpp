/*
 * Works out the caption and the kind of every day in a month of the season calendar. MesDeAgenda()
 * walks the month, takes captions from a table that it loads once, and asks ClaseDe() for the
 * kind, which tries the exceptions before the usual week.
 */
#include "info/agenda.h"

#include "platform/archivos.h"

#include <QMap>

namespace {

struct DíaYMes {
    int día;
    int mes;
    bool operator==(const DíaYMes&) const = default;
};

constexpr std::array<ClaseDeDía, kDíasPorSemana> kSemanaHabitual = {
    ClaseDeDía::Corriente,   ClaseDeDía::Corriente, ClaseDeDía::Copa,   ClaseDeDía::Corriente,
    ClaseDeDía::Selecciones, ClaseDeDía::Liga,      ClaseDeDía::Festivo};

// Each date is a day and then a month: {6, 1} is 6 January. Were a date in two lists, the earlier
// list would win, as ClaseDe() stops at the first match.
const std::pair<ClaseDeDía, std::vector<DíaYMes>> kExcepciones[] = {
    {ClaseDeDía::Festivo, {{1, 1}, {6, 1}, {21, 3}, {1, 5}, {15, 8}, {1, 11}, {6, 12}, {8, 12}, {25, 12}}},
    // The breaks between seasons, with their Supercopa.
    {ClaseDeDía::Corriente,
     {{20, 2},
      {23, 2},
      {29, 2},
      {7, 3},
      {11, 6},
      {14, 6},
      {20, 6},
      {27, 6},
      {1, 10},
      {4, 10},
      {10, 10},
      {17, 10}}},
    // The last stages of a World Cup also take Mondays and a Sunday.
    {ClaseDeDía::Selecciones,
     {{4, 2},
      {11, 2},
      {18, 2},
      {24, 2},
      {21, 4},
      {26, 5},
      {2, 6},
      {9, 6},
      {15, 6},
      {11, 8},
      {15, 9},
      {22, 9},
      {29, 9},
      {5, 10},
      {1, 12}}},
    {ClaseDeDía::Aniversario, {{21, 6}, {30, 8}}},
};

ClaseDeDía ClaseDe(QDate fecha)
{
    for (const auto& [clase, días] : kExcepciones) {
        if (std::ranges::count(días, DíaYMes{fecha.day(), fecha.month()}) > 0)
            return clase;
    }
    return kSemanaHabitual.at(fecha.dayOfWeek() - 1);
}

/// Each line of the table is a date and that day's events, with tabs between them.
QMap<QDate, QString> LeerLeyendas()
{
    QMap<QDate, QString> leyendas;
    for (const QString& línea : LeerRecurso("calendario/2008.tsv").split('\n', Qt::SkipEmptyParts)) {
        QStringList eventos = línea.split('\t');
        const QDate fecha = QDate::fromString(eventos.takeFirst(), Qt::ISODate);
        const QString número = QString::number(fecha.day());
        // A date without events keeps the number alone. CasillaDeDía::Eventos() splits on these
        // same "\r\n" breaks, so both must change together.
        leyendas[fecha] = eventos.isEmpty() ? número : número + "\r\n\r\n" + eventos.join("\r\n");
    }
    return leyendas;
}

} // namespace

std::array<std::optional<DíaDeAgenda>, kCasillasDelMes> MesDeAgenda(int mes, QDate hoy)
{
    static const QMap<QDate, QString> leyendas = LeerLeyendas();
    std::array<std::optional<DíaDeAgenda>, kCasillasDelMes> casillas;
    QDate fecha(kAñoDeLaAgenda, mes, 1);
    // 1 January 2008 is a Tuesday, so that month fills cells 1 to 31. The comparison with hoy
    // includes the year, so a date outside kAñoDeLaAgenda marks no day.
    for (int casilla = fecha.dayOfWeek() - 1; fecha.month() == mes; ++casilla, fecha = fecha.addDays(1))
        casillas.at(casilla) =
            DíaDeAgenda{leyendas.value(fecha), fecha == hoy ? ClaseDeDía::Hoy : ClaseDe(fecha)};
    return casillas;
}
