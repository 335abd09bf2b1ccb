#include "platform/ui/avisos.h"

#include "platform/ui/escala.h"
#include "platform/ui/leyendas.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>

namespace {

constexpr int kError = 32;

std::function<void(const Aviso&)> sustitutoActual;

/// Some titles say as much as their message. The desktop writes them, in a font of its own and between its
/// buttons, so the room is a generous guess.
void DarSitioAlTítulo(QMessageBox& caja)
{
    const int ancho = QFontMetrics(Negrita(10)).horizontalAdvance(caja.windowTitle()) + Medida(1950);
    if (auto* rejilla = qobject_cast<QGridLayout*>(caja.layout()))
        rejilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Minimum), rejilla->rowCount(), 0, 1, -1);
}

} // namespace

void Avisar(const Aviso& aviso)
{
    if (sustitutoActual) {
        sustitutoActual(aviso);
        return;
    }
    constexpr QMessageBox::Icon kIconos[] = {QMessageBox::Critical, QMessageBox::Warning,
                                             QMessageBox::Question};
    QMessageBox caja(kIconos[static_cast<int>(aviso.icono)], aviso.título, aviso.texto, QMessageBox::Ok,
                     QApplication::activeWindow());
    caja.setTextFormat(Qt::PlainText);
    DarSitioAlTítulo(caja);
    caja.exec();
}

void AvisarError(const QString& texto)
{
    Avisar({texto, Ranura(kError)(), Icono::Error});
}

void SustituirAvisos(std::function<void(const Aviso&)> sustituto)
{
    sustitutoActual = std::move(sustituto);
}
