#include "platform/regional.h"

#include <QLocale>

#include <array>

namespace {

QString General(double número, int cifras)
{
    // Adding zero turns -0 into 0.
    return QString::number(número + 0.0, 'G', cifras);
}

/// The first of `candidatos` to occur in a locale's format, or the first of all.
QChar Separador(const QString& formato, QStringView candidatos)
{
    for (const QChar carácter : formato) {
        if (candidatos.contains(carácter))
            return carácter;
    }
    return candidatos.front();
}

} // namespace

QString ConPunto(double número)
{
    return General(número, 15);
}

QString ConPunto(float número)
{
    return General(número, 7);
}

QString ConMarcaRegional(double número)
{
    return ConPunto(número).replace('.', QLocale().decimalPoint());
}

QString ConMarcaRegional(float número)
{
    return ConPunto(número).replace('.', QLocale().decimalPoint());
}

QString ConPorCiento(double porcentaje)
{
    return ConMarcaRegional(static_cast<float>(porcentaje)) + '%';
}

QString ConMiles(qint64 número)
{
    // QLocale's own grouping leaves out separators under es_ES.
    QString texto = QString::number(número);
    const int signo = número < 0 ? 1 : 0;
    for (auto lugar = texto.size() - 3; lugar > signo; lugar -= 3)
        texto.insert(lugar, QLocale().groupSeparator());
    return texto;
}

QString FormatoDeFecha(QDate fecha)
{
    return fecha.toString(u"dd/MM/yy")
        .replace('/', Separador(QLocale().dateFormat(QLocale::ShortFormat), u"/.-"));
}

QString FormatoDeFechaYHora(const QDateTime& momento)
{
    const QChar separador = Separador(QLocale().timeFormat(QLocale::ShortFormat), u":.");
    return FormatoDeFecha(momento.date()) + ' ' + momento.time().toString(u"HH:mm").replace(':', separador);
}

std::optional<QDateTime> LeerFecha(QStringView texto)
{
    constexpr QStringView kSeparadores = u"-- ::";
    std::array<int, 6> campos{};
    qsizetype campo = 0;
    int cifras = 0;
    for (const QChar carácter : texto.trimmed()) {
        if (carácter >= '0' && carácter <= '9' && cifras < 4) {
            campos[campo] = campos[campo] * 10 + carácter.digitValue();
            ++cifras;
        } else if (cifras > 0 && campo < kSeparadores.size() && carácter == kSeparadores[campo]) {
            ++campo;
            cifras = 0;
        } else {
            return std::nullopt;
        }
    }
    const QDate fecha(campos[0], campos[1], campos[2]);
    const QTime hora(campos[3], campos[4], campos[5]);
    if (cifras == 0 || fecha.year() < 100 || !hora.isValid())
        return std::nullopt;
    // The text names no zone, and in UTC every such time exists, also in the night when clocks change.
    return QDateTime(fecha, hora, Qt::UTC);
}
