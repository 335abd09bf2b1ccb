#include "platform/ui/avisos.h"

#include "platform/ui/leyendas.h"

#include <QApplication>
#include <QMessageBox>

namespace {

constexpr int kError = 32;

std::function<void(const Aviso&)> sustitutoActual;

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
