/*
 * Provides the input widgets of the calculators: a number box that filters keys, drop-down lists
 * whose texts are made by a function, a pair of arrows that works as a slider, and stacked radio
 * buttons. Values are read back through these widgets, as LeerAsientos does for a set of boxes.
 */
#include "tools/calculators/ui/entradas.h"

#include "platform/ui/formularios.h"
#include "shared/numeros.h"
#include "tools/calculators/calificacion.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>

CajaDeNúmero::CajaDeNúmero(const QString& nombre, int largo, Teclas teclas) : largo_(largo), teclas_(teclas)
{
    setObjectName(nombre);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFont(Letra(kCuerpoDeEntrada));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

double CajaDeNúmero::Valor() const
{
    return NúmeroDecimalInicial(text());
}

CajaDeNúmero* CajaDeNúmero::ConColores(const QColor& fondo, const QColor& tinta)
{
    FijarColor(*this, QPalette::Base, fondo);
    FijarColor(*this, QPalette::Text, tinta);
    return this;
}

void CajaDeNúmero::keyPressEvent(QKeyEvent* evento)
{
    // Control together with Alt is AltGr, which types.
    const bool esAtajo =
        (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    const QChar carácter = evento->text().isEmpty() ? QChar() : evento->text().at(0);
    // Keys without printable text, such as the arrows or Backspace, skip the filter and reach
    // QLineEdit, as shortcuts do.
    if (!esAtajo && carácter.isPrint()) {
        const bool admitido = teclas_ == Teclas::Todas || (carácter >= '0' && carácter <= '9');
        // Selected characters do not count, because typing replaces them: a full box of 3 with 1
        // selected has 2 left and takes another digit.
        if (!admitido || text().size() - selectionLength() >= largo_)
            return;
    }
    QLineEdit::keyPressEvent(evento);
}

PorAsiento LeerAsientos(const CajasDeAsientos& cajas)
{
    PorAsiento asientos{};
    // The boxes must stand in the order of the seat types, since position alone links them.
    std::ranges::transform(cajas, asientos.begin(), &CajaDeNúmero::Valor);
    return asientos;
}

Desplegable::Desplegable(const QString& nombre, int entradas, std::function<QString(int entrada)> texto)
{
    setObjectName(nombre);
    setFont(Letra(kCuerpoDeEntrada));
    setMaxVisibleItems(entradas);
    // The blank entries have to exist first, as the function below only sets the texts of those
    // that count() reports.
    addItems(QStringList(entradas));
    AlRotular(this, [this, texto] {
        for (int entrada = 0; entrada < count(); ++entrada)
            setItemText(entrada, texto(entrada));
    });
}

ListaDeNiveles::ListaDeNiveles(const QString& nombre, int máximo)
    : Desplegable(nombre, máximo, [máximo](int entrada) { return NivelConPalabra(máximo - entrada); })
{
}

void ListaDeNiveles::Elegir(int nivel)
{
    // Reverses that order and forces the level into range: in a list of 20, level 7 is entry 13,
    // and 0 selects level 1 at the bottom.
    setCurrentIndex(count() - std::clamp(nivel, 1, count()));
}

Flechas::Flechas(const QString& nombre, int mínimo, int máximo)
{
    // Has to come before the arrows are made, because their names are built from objectName().
    setObjectName(nombre);
    setOrientation(Qt::Vertical);
    setRange(mínimo, máximo);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);

    const auto flecha = [this](const QString& sentido, Qt::ArrowType punta, SliderAction paso) {
        auto* botón = Nuevo<QToolButton>(sentido + objectName());
        botón->setArrowType(punta);
        botón->setAutoRepeat(true);
        // Clicking an arrow leaves the focus alone, so it is this widget that holds it and
        // paintEvent that shows it.
        botón->setFocusPolicy(Qt::NoFocus);
        botón->setFixedSize(Medida(360), Medida(300));
        // Going through the slider's own action keeps the value within the range set above.
        connect(botón, &QToolButton::clicked, this, [this, paso] { triggerAction(paso); });
        return botón;
    };
    setLayout(Ceñida(Columna({flecha("Subir", Qt::UpArrow, SliderSingleStepAdd),
                              flecha("Bajar", Qt::DownArrow, SliderSingleStepSub)})));
    // Leaves a rim around the buttons where the plate of paintEvent can be seen.
    const int marco = Medida(20);
    setContentsMargins(marco, marco, marco, marco);
}

void Flechas::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter pintor(this);
    PintarPlaca(pintor, rect(), color::kOro);
}

QLayout* ApilarOpciones(QButtonGroup& grupo, const QString& matriz, int primeraRanura, int cuántas)
{
    auto* columna = new QVBoxLayout;
    for (int i = 0; i < cuántas; ++i) {
        auto* opción = ConLeyenda(Nuevo<QRadioButton>(Elemento(matriz, i)), Ranura(primeraRanura + i));
        opción->setFont(Letra(10));
        // The id is the position from 0, so the group's checkedId() gives the choice directly, or
        // -1 when there is none.
        grupo.addButton(opción, i);
        columna->addWidget(opción);
    }
    return columna;
}
