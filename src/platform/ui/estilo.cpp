/*
 * Defines the application's look as a proxy over Fusion and installs it with its palette and
 * fonts. The style answers Qt's questions about hints, metrics and sizes, and itself paints push
 * buttons, scroll bars and group boxes; the rest falls through to Fusion. Sizes pass through
 * Medida when they are asked for, so the scale has to be fixed before controls are laid out.
 */
#include "platform/ui/estilo.h"

#include "platform/ui/colores.h"
#include "platform/ui/dibujo.h"
#include "platform/ui/escala.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QSlider>
#include <QStyleOption>
#include <QToolTip>

namespace {

constexpr QColor kAcento{0, 112, 168};
constexpr QColor kApagado{140, 152, 166};

QPalette Paleta()
{
    QPalette paleta(QColor(244, 248, 252), color::kPapel);
    // Setting a role without a group sets it for all groups, Disabled included, so the greyed
    // colour must come second or it would be overwritten.
    for (const auto papel :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        paleta.setColor(papel, color::kTinta);
        paleta.setColor(QPalette::Disabled, papel, kApagado);
    }
    paleta.setColor(QPalette::Base, color::kBlanco);
    paleta.setColor(QPalette::AlternateBase, color::kPapel);
    paleta.setColor(QPalette::Highlight, kAcento);
    paleta.setColor(QPalette::HighlightedText, color::kBlanco);
    paleta.setColor(QPalette::ToolTipBase, QColor(255, 252, 232));
    return paleta;
}

// The height of a card's title strip. The size, the contents' rectangle and the painting of a
// group box all take it from here; if they differed, the contents would overlap the title or leave
// a gap.
int AltoDelTítulo()
{
    return Medida(300);
}

class Estilo : public QProxyStyle {
public:
    Estilo() : QProxyStyle("Fusion") {}

    using QProxyStyle::polish;
    void polish(QWidget* control) override
    {
        QProxyStyle::polish(control);
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
            qobject_cast<QSlider*>(control))
            control->setCursor(Qt::PointingHandCursor);
        // Outside a dialog, Enter would not press the button that has the focus.
        if (auto* botón = qobject_cast<QPushButton*>(control))
            botón->setAutoDefault(true);
        // Left alone, a tooltip guesses whether a name from outside is HTML.
        if (control->inherits("QTipLabel"))
            static_cast<QLabel*>(control)->setTextFormat(Qt::PlainText);
    }

    int styleHint(StyleHint pista, const QStyleOption* opción, const QWidget* control,
                  QStyleHintReturn* datos) const override
    {
        // With no popup hint a combo box drops an ordinary list below itself, rather than a menu
        // laid over it. The other two drop the icons of dialog buttons and the embossed shadow of
        // disabled text.
        if (pista == SH_ComboBox_Popup || pista == SH_DialogButtonBox_ButtonsHaveIcons ||
            pista == SH_EtchDisabledText)
            return 0;
        if (pista == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(pista, opción, control, datos);
    }

    int pixelMetric(PixelMetric medida, const QStyleOption* opción, const QWidget* control) const override
    {
        switch (medida) {
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin:
            return Medida(105);
        case PM_LayoutHorizontalSpacing:
            return Medida(90);
        case PM_LayoutVerticalSpacing:
            return Medida(60);
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_ScrollBarExtent:
            return Medida(165);
        case PM_SliderThickness:
        case PM_SliderLength:
            return Medida(180);
        default:
            return QProxyStyle::pixelMetric(medida, opción, control);
        }
    }

    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opción, const QSize& contenido,
                           const QWidget* control) const override
    {
        switch (tipo) {
        case CT_PushButton:
            return contenido + QSize(Medida(240), Medida(120));
        case CT_LineEdit:
        case CT_ComboBox:
            // The zero width leaves Fusion's own untouched, and only the height is raised. At 15
            // twips to a pixel, a text 20 high gets at least 26.
            return QProxyStyle::sizeFromContents(tipo, opción, contenido, control)
                .expandedTo({0, contenido.height() + Medida(90)});
        // The height covers the title alone, as the group box widens this hint by what its layout
        // needs. The 210 twips are the two side insets of 105 that PintarTarjeta leaves: at 15
        // twips to a pixel, a title 100 wide asks for 110 + 14 = 124.
        case CT_GroupBox:
            // The title is measured in the plain font and drawn in bold.
            return {contenido.width() * 11 / 10 + Medida(210), AltoDelTítulo()};
        default:
            return QProxyStyle::sizeFromContents(tipo, opción, contenido, control);
        }
    }

    QRect subControlRect(ComplexControl tipo, const QStyleOptionComplex* opción, SubControl parte,
                         const QWidget* control) const override
    {
        // The cast yields null for any option but a group box's, so it also serves as the test of
        // the control's type.
        const auto* tarjeta = qstyleoption_cast<const QStyleOptionGroupBox*>(opción);
        // The contents take the card's full width, and the inner layout's margins set them in from
        // the border. An untitled card has no strip, so its contents start at the very top.
        if (tarjeta && parte == SC_GroupBoxContents)
            return tarjeta->rect.adjusted(0, tarjeta->text.isEmpty() ? 0 : AltoDelTítulo(), 0, 0);
        return QProxyStyle::subControlRect(tipo, opción, parte, control);
    }

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opción, QPainter* pintor,
                       const QWidget* control) const override
    {
        // The focus rectangle of a push button is dropped because PintarBotón shows focus through
        // the border's colour. Other controls keep theirs.
        if (elemento == PE_PanelButtonCommand && qobject_cast<const QPushButton*>(control))
            PintarBotón(*opción, *pintor);
        else if (elemento != PE_FrameFocusRect || !qobject_cast<const QPushButton*>(control))
            QProxyStyle::drawPrimitive(elemento, opción, pintor, control);
    }

    void drawComplexControl(ComplexControl tipo, const QStyleOptionComplex* opción, QPainter* pintor,
                            const QWidget* control) const override
    {
        if (const auto* tarjeta = qstyleoption_cast<const QStyleOptionGroupBox*>(opción))
            PintarTarjeta(*tarjeta, *pintor);
        else if (tipo == CC_ScrollBar)
            PintarBarra(*opción, *pintor, control);
        else
            QProxyStyle::drawComplexControl(tipo, opción, pintor, control);
    }

private:
    static void PintarBotón(const QStyleOption& botón, QPainter& pintor)
    {
        // Pressed or checked wins over hovering. testFlags wants both bits, so a disabled button
        // does not react to the mouse. A pale ground is darkened under the mouse because
        // lightening it would hardly show: the palette's own button colour has lightness 248,
        // above the limit of 200.
        QColor fondo = botón.palette.color(QPalette::Button);
        if (botón.state & (State_Sunken | State_On))
            fondo = fondo.darker(120);
        else if (botón.state.testFlags(State_MouseOver | State_Enabled))
            fondo = fondo.lightness() > 200 ? fondo.darker(105) : fondo.lighter(115);
        // Both flags are needed, so a button focused by a mouse click gets no focus border, while
        // one reached with Tab does.
        const bool conFoco = botón.state.testFlags(State_HasFocus | State_KeyboardFocusChange);
        PintarPlaca(pintor, botón.rect, fondo, conFoco ? color::kOro : fondo.darker(125));
    }

    void PintarBarra(const QStyleOptionComplex& barra, QPainter& pintor, const QWidget* control) const
    {
        const auto parte = [&](SubControl cuál) {
            return subControlRect(CC_ScrollBar, &barra, cuál, control);
        };
        pintor.fillRect(barra.rect, color::kPapel);
        // The margin leaves a strip of track visible round the slider: 2 pixels on each side at 15
        // twips to a pixel.
        PintarPlaca(pintor, parte(SC_ScrollBarSlider) - (QMargins() + Medida(30)),
                    barra.state & (State_MouseOver | State_Sunken) ? color::kAcero
                                                                   : color::kAcero.lighter(130));

        const bool horizontal = barra.state & State_Horizontal;
        // The arrows need rectangles of their own and the option is const, so a plain copy is
        // used; it carries over the state and the palette, which keeps disabled arrows grey.
        QStyleOption flecha = static_cast<const QStyleOption&>(barra);
        flecha.rect = parte(SC_ScrollBarSubLine);
        drawPrimitive(horizontal ? PE_IndicatorArrowLeft : PE_IndicatorArrowUp, &flecha, &pintor, control);
        flecha.rect = parte(SC_ScrollBarAddLine);
        drawPrimitive(horizontal ? PE_IndicatorArrowRight : PE_IndicatorArrowDown, &flecha, &pintor, control);
    }

    /// A group box is a white card with its title on top.
    static void PintarTarjeta(const QStyleOptionGroupBox& tarjeta, QPainter& pintor)
    {
        PintarPlaca(pintor, tarjeta.rect, tarjeta.palette.color(QPalette::Base), color::kLínea);
        if (tarjeta.text.isEmpty())
            return;
        // Starts one pixel down, clear of the border. With a strip of 20 pixels it covers rows 1
        // to 19, so the line under the title falls on row 19 and the contents begin on row 20.
        const QRect título(Medida(105), 1, tarjeta.rect.width() - 2 * Medida(105), AltoDelTítulo() - 1);
        pintor.save();
        pintor.setPen(color::kLínea);
        pintor.drawLine(título.bottomLeft(), título.bottomRight());
        pintor.setPen(color::kMarino);
        pintor.setFont(Negrita());
        pintor.drawText(título, Qt::AlignLeft | Qt::AlignVCenter, tarjeta.text);
        pintor.restore();
    }
};

} // namespace

// Needs the scale to be fixed already, because Letra computes its pixel size at the call. The
// application takes ownership of the style. Tooltips keep a palette and font of their own, so they
// are set separately.
void InstalarEstilo()
{
    QApplication::setStyle(new Estilo);
    QApplication::setPalette(Paleta());
    QApplication::setFont(Letra());
    QToolTip::setPalette(Paleta());
    QToolTip::setFont(Letra());
}
