/*
 * Keeps a text in a centred column and lets a derived class paint behind it. The column comes from
 * the side margins of the document's root frame, which are set again after each new text and each
 * resize. Painting works out the same left edge, hands the visible blocks to Adornar and only then
 * lets QTextEdit draw the text on top.
 */
#include "info/ui/hojadelectura.h"

#include "platform/ui/escala.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

HojaDeLectura::HojaDeLectura(const QString& nombre, int columna) : columna_(columna)
{
    setObjectName(nombre);
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void HojaDeLectura::Escribir(const QString& texto, const std::function<void()>& componer)
{
    // One edit, so that the text is laid out once and not after every line.
    QTextCursor edición(document());
    setPlainText(texto);
    edición.beginEditBlock();
    componer();
    Centrar();
    edición.endEditBlock();
    verticalScrollBar()->setValue(0);
}

void HojaDeLectura::Centrar()
{
    // In a viewport of 1000 pixels, a column of 600 leaves 400, so 200 on each side. A viewport
    // narrower than the column gets no side margins rather than negative ones.
    const int sobrante = std::max(0, viewport()->width() - columna_);
    QTextFrameFormat marco;
    marco.setMargin(Medida(150));
    marco.setLeftMargin(sobrante / 2.0);
    marco.setRightMargin(sobrante / 2.0);
    document()->rootFrame()->setFrameFormat(marco);
}

void HojaDeLectura::resizeEvent(QResizeEvent* evento)
{
    // The base class goes first, so that the margins are worked out after it has dealt with the
    // new size.
    QTextEdit::resizeEvent(evento);
    Centrar();
}

void HojaDeLectura::paintEvent(QPaintEvent* evento)
{
    QPainter pintor(viewport());
    const int izquierda = std::max(0, viewport()->width() - columna_) / 2;
    // Starts at the block in the top left corner of the viewport, so the blocks scrolled past cost
    // nothing.
    for (QTextBlock línea = cursorForPosition({}).block(); línea.isValid(); línea = línea.next()) {
        const QRect ocupado = document()->documentLayout()->blockBoundingRect(línea).toRect();
        // The layout counts from the top of the document, the painter from the top of the
        // viewport; the scroll position is the difference.
        const int arriba = ocupado.top() - verticalScrollBar()->value();
        Adornar(pintor, línea, {izquierda, arriba, columna_, ocupado.height()});
        // Tested after the call, so the first block below the edge is still adorned: its band may
        // reach up into view.
        if (arriba > viewport()->height())
            break;
    }
    // The base class opens a painter of its own on the viewport, and Qt allows one at a time.
    pintor.end();
    QTextEdit::paintEvent(evento);
}

void Formatear(const QTextBlock& línea, const QFont& letra, const QColor& tinta,
               const QTextBlockFormat& formato)
{
    QTextCharFormat caracteres;
    caracteres.setFont(letra);
    caracteres.setForeground(tinta);
    QTextCursor cursor(línea);
    // The selection spans the line, so that the character format reaches its whole text; the block
    // format goes to the block that the cursor is in.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.setCharFormat(caracteres);
    cursor.setBlockFormat(formato);
}

QTextBlockFormat FormatoDePárrafo()
{
    QTextBlockFormat formato;
    formato.setLineHeight(122, QTextBlockFormat::ProportionalHeight);
    return formato;
}

QTextBlockFormat FormatoDeHueco()
{
    QTextBlockFormat formato;
    formato.setLineHeight(Medida(150), QTextBlockFormat::FixedHeight);
    return formato;
}
