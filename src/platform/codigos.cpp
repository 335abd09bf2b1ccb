#include "platform/codigos.h"

#include <optional>

namespace {

// Windows-1252 is Latin-1 but for these 32 bytes. Its five unassigned ones stand for themselves.
constexpr char16_t kPrimeroPropio = 0x80;
constexpr QStringView kPropios = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

bool EsPropio(char16_t código)
{
    return código >= kPrimeroPropio && código < kPrimeroPropio + kPropios.size();
}

std::optional<char> ByteDe(QChar carácter)
{
    if (carácter.unicode() <= 0xFF && !EsPropio(carácter.unicode()))
        return carácter.toLatin1();
    if (const auto lugar = kPropios.indexOf(carácter); lugar >= 0)
        return static_cast<char>(kPrimeroPropio + lugar);
    return std::nullopt;
}

char LetraBase(QChar carácter)
{
    // Unicode does not decompose a stroke or a missing dot.
    constexpr QStringView kTachadas = u"łŁđĐħĦŧŦı";
    if (const auto lugar = kTachadas.indexOf(carácter); lugar >= 0)
        return "lLdDhHtTi"[lugar];
    const QChar base = QString(carácter).normalized(QString::NormalizationForm_D).front();
    return base.isLetter() ? ByteDe(base).value_or('?') : '?';
}

} // namespace

QString DeAnsi(QByteArrayView bytes)
{
    QString texto = QString::fromLatin1(bytes);
    for (QChar& carácter : texto) {
        if (EsPropio(carácter.unicode()))
            carácter = kPropios[carácter.unicode() - kPrimeroPropio];
    }
    return texto;
}

QByteArray AAnsi(const QString& texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar carácter : texto.normalized(QString::NormalizationForm_C)) {
        if (const auto byte = ByteDe(carácter))
            bytes += *byte;
        else if (!carácter.isLowSurrogate())
            bytes += LetraBase(carácter);
    }
    return bytes;
}

QByteArray TextToBytes(const QString& texto, PáginaDeCódigos página)
{
    const QString hastaElCero = texto.left(texto.indexOf(QChar::Null));
    return página == PáginaDeCódigos::Utf8 ? hastaElCero.toUtf8() : AAnsi(hastaElCero);
}

QString BytesToText(const QByteArray& bytes, PáginaDeCódigos página)
{
    const QByteArrayView hastaElCero(bytes.constData(), qstrnlen(bytes.constData(), bytes.size()));
    return página == PáginaDeCódigos::Utf8 ? QString::fromUtf8(hastaElCero) : DeAnsi(hastaElCero);
}

QString DecodeUtf8Text(const QString& texto)
{
    return BytesToText(TextToBytes(texto, PáginaDeCódigos::Ansi), PáginaDeCódigos::Utf8);
}

QString ConCrLf(QString texto)
{
    return texto.replace("\r\n", "\n").replace('\r', '\n').replace('\n', "\r\n");
}
