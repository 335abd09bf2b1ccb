#pragma once

// Every file and answer is text in the ANSI code page, which is Windows-1252 on every machine.
// All 256 bytes make the round trip, so a text can also carry a picture.

#include <QByteArray>
#include <QString>

enum class PáginaDeCódigos { Ansi, Utf8 };

/// One character for each byte, zero bytes included.
QString DeAnsi(QByteArrayView bytes);

/// A character that the code page lacks becomes its base letter where it has one, else "?".
QByteArray AAnsi(const QString& texto);

/// The text up to its first NUL, encoded.
QByteArray TextToBytes(const QString& texto, PáginaDeCódigos página);

/// The bytes up to the first zero, decoded. An invalid sequence becomes U+FFFD.
QString BytesToText(const QByteArray& bytes, PáginaDeCódigos página);

/// Repairs UTF-8 that was taken in through the ANSI code page: "Ã¼" becomes "ü".
QString DecodeUtf8Text(const QString& texto);

/// The text with every line end, of whichever system, as CR LF.
QString ConCrLf(QString texto);
