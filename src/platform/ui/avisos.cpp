#include "platform/ui/avisos.h"

#include "platform/ui/escala.h"
#include "platform/ui/leyendas.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

namespace {

constexpr int kError = 32;

/// Desktops write window titles in 8 to 11 points, some in a wide face; 12 bold points leave room for either.
constexpr double kPuntosEnElEscritorio = 12;
/// The window icon and the buttons of a title bar, in ems of that font: an icon and three wide buttons beside
/// a title on the left, or a few buttons on each side of a centred one.
constexpr int kEmesDeLosBotones = 12;

/// The same measure in the program's own sizes, which grow with the screen.
constexpr double kPuntosALaEscala = 10;
constexpr int kBotonesALaEscala = 1950;

std::function<void(const Aviso&)> sustitutoActual;

/// The width of a title bar that shows the whole title. The desktop draws it in a font of its own, sized in
/// points, which does not grow with the program's fonts.
int AnchoEnElEscritorio(const QString& título, const QScreen& pantalla)
{
    const int píxeles = qCeil(kPuntosEnElEscritorio * std::max(96.0, pantalla.logicalDotsPerInch()) / 72);
    int ancho = 0;
    for (QFont letra : {QFontDatabase::systemFont(QFontDatabase::TitleFont), Letra()}) {
        letra.setBold(true);
        letra.setPixelSize(std::max(píxeles, QFontInfo(letra).pixelSize()));
        ancho = std::max(ancho, QFontMetrics(letra).horizontalAdvance(título));
    }
    return ancho + kEmesDeLosBotones * píxeles;
}

/// On a large screen the program's fonts outgrow the desktop's, and a box that followed only the desktop
/// would wrap a text that its long title leaves room for.
int AnchoALaEscala(const QString& título)
{
    return QFontMetrics(Negrita(kPuntosALaEscala)).horizontalAdvance(título) + Medida(kBotonesALaEscala);
}

/// A message box at least as wide as its title needs. Qt fits the box to its text when it is shown and again
/// after each change of text, font, style or layout, and fixes that size, so the title's width is imposed
/// after every event that the box handles.
class Caja final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* evento) override
    {
        const bool atendido = QMessageBox::event(evento);
        // The resizes that Qt's own sizing sends are left alone, so that the width is imposed once it is
        // done.
        if (isVisible() && evento->type() != QEvent::Resize && evento->type() != QEvent::Move)
            Ensanchar();
        return atendido;
    }

    void showEvent(QShowEvent* evento) override
    {
        const bool colocar = !evento->spontaneous() && !testAttribute(Qt::WA_Moved);
        QMessageBox::showEvent(evento);
        // Qt has just placed the box over its parent at its own width; the desktop has not seen it yet.
        if (Ensanchar() && colocar) {
            adjustPosition(parentWidget());
            setAttribute(Qt::WA_Moved, false);
        }
    }

private:
    /// True when the box took another width.
    bool Ensanchar()
    {
        if (títuloMedido_ != windowTitle()) {
            títuloMedido_ = windowTitle();
            const QMargins márgenes = layout()->contentsMargins();
            necesario_ = std::max(AnchoEnElEscritorio(títuloMedido_, *screen()),
                                  márgenes.left() + AnchoALaEscala(títuloMedido_) + márgenes.right());
        }
        // Qt lets a box as wide as the screen overhang it by its frame; the frame is known once it is shown.
        const int marco = frameGeometry().width() - width();
        const int ancho =
            std::min(std::max(necesario_, width()), screen()->availableGeometry().width() - marco);
        if (ancho == width())
            return false;
        setFixedSize(ancho, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(ancho) : height());
        return true;
    }

    QString títuloMedido_;
    int necesario_ = 0;
};

} // namespace

void Avisar(const Aviso& aviso)
{
    if (sustitutoActual) {
        sustitutoActual(aviso);
        return;
    }
    constexpr QMessageBox::Icon kIconos[] = {QMessageBox::Critical, QMessageBox::Warning,
                                             QMessageBox::Question};
    Caja caja(kIconos[static_cast<int>(aviso.icono)], aviso.título, aviso.texto, QMessageBox::Ok,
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
