#include "platform/ui/cajadenotas.h"

#include "platform/archivos.h"

CajaDeNotas::CajaDeNotas(const QString& carpeta)
{
    const QString ruta = carpeta + "/Notas.txt";
    setObjectName("Notas");
    setTabChangesFocus(true);
    setPlainText(LeerArchivo(ruta));
    connect(this, &QPlainTextEdit::textChanged, this, [this, carpeta, ruta] {
        // The raw text, because toPlainText() turns no-break spaces into blanks.
        QString texto = document()->toRawText();
        texto.replace(QChar::ParagraphSeparator, "\r\n").replace(QChar::LineSeparator, "\r\n");
        CrearCarpeta(carpeta);
        GuardarArchivo(texto, ruta);
    });
}
