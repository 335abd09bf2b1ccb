#include "platform/ui/controles.h"

#include "platform/ui/colores.h"
#include "platform/ui/escala.h"

#include <QMouseEvent>

namespace {

/// Turns a press and a release on a control that is no button into a click.
class Pulsador : public QObject {
public:
    Pulsador(QWidget* control, std::function<void()> acción) : QObject(control), acción_(std::move(acción))
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        const bool suelta = evento->type() == QEvent::MouseButtonRelease;
        if (!suelta && evento->type() != QEvent::MouseButtonPress)
            return false;
        const auto* control = static_cast<QWidget*>(objeto);
        const auto* ratón = static_cast<QMouseEvent*>(evento);
        if (ratón->button() != Qt::LeftButton || !control->isEnabled())
            return false;
        // The second half of a double click is no click: it may land on what the first half uncovered.
        const bool pulsado = std::exchange(pulsado_, !suelta);
        if (suelta && pulsado && control->rect().contains(ratón->position().toPoint()))
            acción_();
        return true;
    }

private:
    std::function<void()> acción_;
    bool pulsado_ = false;
};

} // namespace

QString Elemento(const QString& matriz, int índice)
{
    return matriz + '(' + QString::number(índice) + ')';
}

Etiqueta* Rótulo(const QString& nombre, const QString& sufijo)
{
    return Rótulo(nombre, RanuraDelNombre(nombre, sufijo));
}

Etiqueta* Rótulo(const QString& nombre, Leyenda leyenda)
{
    return ConLeyenda(new Etiqueta(nombre), std::move(leyenda));
}

Etiqueta* Nota(const QString& nombre)
{
    return Nota(nombre, RanuraDelNombre(nombre));
}

Etiqueta* Nota(const QString& nombre, Leyenda leyenda)
{
    return Rótulo(nombre, std::move(leyenda))->Multilínea()->ConColor(color::kTintaSuave);
}

Etiqueta* Dato(const QString& nombre)
{
    auto* dato = (new Etiqueta(nombre))->ConFondo(color::kCampo)->ConLetra(Negrita())->Elidida();
    dato->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return dato;
}

QGroupBox* Tarjeta(const QString& nombre, QLayout* contenido)
{
    auto* tarjeta = Nuevo<QGroupBox>(nombre);
    tarjeta->setLayout(contenido);
    return tarjeta;
}

QGroupBox* Tarjeta(const QString& nombre, Leyenda título, QLayout* contenido)
{
    return ConLeyenda(Tarjeta(nombre, contenido), std::move(título));
}

QPushButton* Botón(const QString& nombre, Leyenda leyenda, std::function<void()> acción)
{
    auto* botón = ConLeyenda(Nuevo<QPushButton>(nombre), std::move(leyenda));
    QObject::connect(botón, &QPushButton::clicked, std::move(acción));
    return botón;
}

QPushButton* Destacado(QPushButton* botón, const QColor& fondo, const QColor& tinta)
{
    QPalette paleta = botón->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive}) {
        paleta.setColor(grupo, QPalette::Button, fondo);
        paleta.setColor(grupo, QPalette::ButtonText, tinta);
    }
    botón->setPalette(paleta);
    botón->setFont(Negrita());
    return botón;
}

void AlPulsar(QWidget* control, std::function<void()> acción)
{
    control->setCursor(Qt::PointingHandCursor);
    new Pulsador(control, std::move(acción));
}

void OrdenDeTabulación(const std::vector<QWidget*>& controles)
{
    for (size_t i = 1; i < controles.size(); ++i)
        QWidget::setTabOrder(controles[i - 1], controles[i]);
}
