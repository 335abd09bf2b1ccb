#include "platform/ui/cajadenotas.h"

#include "platform/archivos.h"
#include "platform/codigos.h"
#include "platform/ui/avisos.h"
#include "platform/ui/leyendas.h"

#include <QTimer>

namespace {

constexpr int kNoSePudoLeer = 225;

} // namespace

CajaDeNotas::CajaDeNotas(const QString& carpeta)
{
    const QString ruta = carpeta + "/Notas.txt";
    setObjectName("Notas");
    setTabChangesFocus(true);
    const auto bytes = LeerBytes(ruta);
    if (!bytes && ExisteArchivo(ruta)) {
        // They are still the manager's notes, so nothing typed here may take their place.
        ilegibles_ = ruta;
        setReadOnly(true);
        return;
    }
    setPlainText(DeAnsi(bytes.value_or(QByteArray())));
    connect(this, &QPlainTextEdit::textChanged, this, [this, carpeta, ruta] {
        // The raw text, because toPlainText() turns no-break spaces into blanks.
        QString texto = document()->toRawText();
        texto.replace(QChar::ParagraphSeparator, "\r\n").replace(QChar::LineSeparator, "\r\n");
        CrearCarpeta(carpeta);
        GuardarArchivo(texto, ruta);
    });
}

void CajaDeNotas::showEvent(QShowEvent* evento)
{
    QPlainTextEdit::showEvent(evento);
    if (ilegibles_.isEmpty())
        return;
    // Once the box is on the screen, in the language of that moment.
    QTimer::singleShot(0, this, [ruta = std::exchange(ilegibles_, {})] {
        AvisarError(Ranura(kNoSePudoLeer, ":\n" + QString(ruta).replace('\\', '/'))());
    });
}
