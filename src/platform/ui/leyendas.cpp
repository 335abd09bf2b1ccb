/*
 * Keeps captions in step with the language. AlRotular hangs an action on a control and runs it at
 * once; Rotular later walks a tree of widgets and runs the actions again. Each Leyenda asks the
 * text source anew, so the source must be set before the first caption is attached.
 */
#include "platform/ui/leyendas.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace {

std::function<QString(int)> fuenteDeTextos;

/// Keeps one relabelling step as a child of its control, so that both go together.
class Rotulador : public QObject {
public:
    Rotulador(QWidget* control, std::function<void()> acción) : QObject(control), acción_(std::move(acción))
    {
    }
    void Ejecutar() const { acción_(); }

private:
    std::function<void()> acción_;
};

} // namespace

void FijarFuenteDeTextos(std::function<QString(int ranura)> textos)
{
    fuenteDeTextos = std::move(textos);
}

Leyenda Ranura(int ranura, const QString& sufijo)
{
    return [ranura, sufijo] { return fuenteDeTextos(ranura).replace("&&", "&") + sufijo; };
}

Leyenda RanuraDelNombre(const QString& nombre, const QString& sufijo)
{
    Q_ASSERT(nombre.startsWith('P'));
    const QStringView cifras = QStringView(nombre).mid(1);
    // "P469b" gives 469 and "P396" gives 396. At least one character must follow the P, since
    // back() needs one.
    return Ranura((cifras.back().isLetter() ? cifras.chopped(1) : cifras).toInt(), sufijo);
}

void AlRotular(QWidget* control, std::function<void()> acción)
{
    (new Rotulador(control, std::move(acción)))->Ejecutar();
}

void Rotular(QWidget& raíz)
{
    // Walks a copy of the list, because an action may add children while it runs. Rotulador has no
    // Q_OBJECT, hence the dynamic_cast.
    for (QObject* hijo : QObjectList(raíz.children())) {
        if (hijo->isWidgetType())
            Rotular(*static_cast<QWidget*>(hijo));
        else if (const auto* rotulador = dynamic_cast<Rotulador*>(hijo))
            rotulador->Ejecutar();
    }
}

void FijarLeyenda(QWidget* control, const QString& texto)
{
    // Only buttons get "&" doubled, as they would read a single one as a shortcut mark: "A & B" is
    // stored as "A && B" and shown as "A & B".
    if (auto* etiqueta = qobject_cast<QLabel*>(control))
        etiqueta->setText(texto);
    else if (auto* botón = qobject_cast<QAbstractButton*>(control))
        botón->setText(QString(texto).replace('&', "&&"));
    else if (auto* tarjeta = qobject_cast<QGroupBox*>(control))
        tarjeta->setTitle(texto);
    else
        control->setAccessibleName(texto);
}
