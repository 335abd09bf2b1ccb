#include "platform/ui/dobleclic.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

class VigíaDeClics : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // An event that is being passed up to a parent is no longer spontaneous.
        if (!evento->spontaneous() || !objeto->isWidgetType())
            return false;
        if (evento->type() == QEvent::MouseButtonPress)
            pulsado_ = static_cast<QWidget*>(objeto);
        return evento->type() == QEvent::MouseButtonDblClick && pulsado_ && !pulsado_->isVisible();
    }

private:
    QPointer<QWidget> pulsado_;
};

} // namespace

void VigilarDoblesClics()
{
    static auto* const vigía = new VigíaDeClics(qApp);
    qApp->installEventFilter(vigía);
}
