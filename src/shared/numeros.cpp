#include "shared/numeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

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

/// Whether a decimal number that the conversion could not hold is too large rather than too small: its
/// first significant digit stands beyond the point.
bool EsEnorme(std::string_view número)
{
    const auto cifra = [](char carácter) { return carácter >= '0' && carácter <= '9'; };
    const auto exponente = número.find('E');
    const std::string_view mantisa = número.substr(0, exponente);
    const auto punto = std::min(mantisa.find('.'), mantisa.size());
    const auto primera = mantisa.find_first_of("123456789");
    // The power of ten of the first significant digit, from the mantissa alone.
    qint64 orden = static_cast<qint64>(punto) - static_cast<qint64>(primera) - (primera < punto ? 1 : 0);
    if (exponente != std::string_view::npos) {
        const std::string_view resto = número.substr(exponente + 1);
        const bool negativo = resto.starts_with('-');
        qint64 potencia = 0;
        for (const char carácter : resto.substr(resto.empty() || cifra(resto.front()) ? 0 : 1))
            potencia = std::min<qint64>(potencia * 10 + (carácter - '0'), kEnteroMáximo);
        orden += negativo ? -potencia : potencia;
    }
    return orden > 0;
}

template <class Número, class Formato>
std::optional<double> Convertir(std::string_view cifras, Formato formato)
{
    Número número{};
    const auto [fin, error] = std::from_chars(cifras.data(), cifras.data() + cifras.size(), número, formato);
    if (error == std::errc::result_out_of_range) {
        // Too large is as large as a number gets here, with its sign; too small is nothing.
        if constexpr (std::is_integral_v<Número>)
            return kEnteroMáximo;
        const std::string_view leído(cifras.data(), fin);
        const double tope = leído.starts_with('-') ? -kEnteroMáximo : kEnteroMáximo;
        return EsEnorme(leído.substr(leído.starts_with('-') ? 1 : 0)) ? tope : 0;
    }
    if (error != std::errc())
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
