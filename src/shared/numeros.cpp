#include "shared/numeros.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

double Saturar(double valor)
{
    return std::isnan(valor) ? 0 : std::clamp<double>(valor, -kEnteroMáximo, kEnteroMáximo);
}

double MitadHaciaArriba(double valor)
{
    const double suelo = std::floor(valor);
    return valor - suelo >= 0.5 ? suelo + 1 : suelo;
}

/// The start of the text without its blanks, in capitals, as far as its characters are among `admitidos`.
std::string Candidato(QStringView texto, QStringView admitidos)
{
    std::string candidato;
    for (const QChar carácter : texto) {
        if (carácter == ' ' || carácter == '\t' || carácter == '\n')
            continue;
        if (!admitidos.contains(carácter.toUpper()))
            break;
        candidato += carácter.toUpper().toLatin1();
    }
    return candidato;
}

template <class Número, class Formato>
std::optional<double> Convertir(std::string_view cifras, Formato formato)
{
    Número número{};
    if (std::from_chars(cifras.data(), cifras.data() + cifras.size(), número, formato).ec != std::errc())
        return std::nullopt;
    return Saturar(static_cast<double>(número));
}

/// A sign, digits, a point and an exponent, read as far as they make a number.
std::optional<double> Decimal(std::string_view cifras)
{
    // The conversion knows a minus only, so a plus is dropped; "+-5" stays no number.
    const bool conMás = cifras.starts_with('+') && !cifras.starts_with("+-");
    return Convertir<double>(cifras.substr(conMás ? 1 : 0), std::chars_format::general);
}

} // namespace

std::optional<double> LeerNúmeroInicial(QStringView texto)
{
    const std::string candidato = Candidato(texto, u"0123456789.+-&ABCDEFHO");
    const std::string_view cifras = candidato;
    if (cifras.starts_with("&H") || cifras.starts_with("&O"))
        return Convertir<quint64>(cifras.substr(2), cifras[1] == 'H' ? 16 : 8);
    return Decimal(cifras);
}

std::optional<double> LeerNúmeroDecimalInicial(QStringView texto)
{
    return Decimal(Candidato(texto, u"0123456789.+-E"));
}

double NúmeroDecimalInicial(QStringView texto)
{
    return LeerNúmeroDecimalInicial(texto).value_or(0);
}

double NúmeroInicial(QStringView texto)
{
    return LeerNúmeroInicial(texto).value_or(0);
}

std::optional<double> LeerNúmero(QStringView texto)
{
    bool esNúmero = false;
    const double número = texto.toDouble(&esNúmero);
    return esNúmero && std::isfinite(número) ? std::optional(Saturar(número)) : std::nullopt;
}

std::optional<int> ÍndiceExacto(const QString& texto, int cuántos)
{
    const int índice = texto.toInt();
    return índice >= 0 && índice < cuántos && QString::number(índice) == texto ? std::optional(índice)
                                                                               : std::nullopt;
}

float Redondear(float valor, int decimales)
{
    const double potencia = std::pow(10.0, decimales);
    return static_cast<float>(MitadHaciaArriba(valor * potencia) / potencia);
}

float ADécimas(double valor)
{
    return Redondear(static_cast<float>(Saturar(valor)), 1);
}

float Cuota(double parte, double total, int decimales)
{
    return total == 0 ? 0 : Redondear(static_cast<float>(Saturar(parte * 100 / total)), decimales);
}

qint64 RedondearEntero(double valor)
{
    return static_cast<qint64>(MitadHaciaArriba(Saturar(valor)));
}

qint64 RedondearAlPar(double valor)
{
    return static_cast<qint64>(std::nearbyint(Saturar(valor)));
}

int EnteroDecimalInicial(QStringView texto)
{
    using Límites = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<qint64>(RedondearAlPar(NúmeroDecimalInicial(texto)), Límites::min(), Límites::max()));
}
