/*
 * Shows the language buttons above a grid of flags and turns a click into the current and the
 * stored language. The setting holds the language as its number from 1, which is also the button's
 * place in the row; `Botón_Idioma_Click` writes it and `IdiomaGuardado` reads it back.
 */
#include "app/idiomas.h"

#include "platform/ui/formularios.h"
#include "shared/ajustes.h"
#include "shared/numeros.h"
#include "shared/paises.h"

#include <QPainter>

namespace {

const QString kClave = "Idioma";

/// The first frame of a country's flag, as large as its cell allows.
class Bandera : public QWidget {
public:
    explicit Bandera(const PaísDelJuego& país) : imagen_(RutaDeBandera(país.id))
    {
        setObjectName(Elemento("Bandera", país.id));
        ConPista(this, [país] { return País(QString::number(país.id)) + " (" + país.nombrePropio + ')'; });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A 68 by 50 flag in a cell of 136 by 80 is limited by the height and drawn 108 by 80,
        // centred between the sides.
        QRect lugar({}, imagen_.size().scaled(size(), Qt::KeepAspectRatio));
        lugar.moveCenter(rect().center());
        QPainter pintor(this);
        pintor.setRenderHint(QPainter::SmoothPixmapTransform);
        pintor.drawPixmap(lugar, imagen_);
    }

private:
    QPixmap imagen_;
};

QLayout* Banderas()
{
    constexpr int kPorFila = 13;
    auto* rejilla = Ceñida(new QGridLayout, 60);
    for (int i = 0; const PaísDelJuego& país : Países()) {
        rejilla->addWidget(new Bandera(país), i / kPorFila, i % kPorFila);
        ++i;
    }
    return rejilla;
}

} // namespace

Idioma IdiomaGuardado()
{
    const qint64 número = RedondearAlPar(NúmeroInicial(LeerAjuste(kClave)));
    // The range is checked before the cast; a stored 6 therefore gives `Ninguno`, although the
    // window has a sixth button.
    return número >= 1 && número <= kIdiomas ? static_cast<Idioma>(número) : Idioma::Ninguno;
}

Idiomas::Idiomas(Escritorio& escritorio, std::function<void()> alElegir)
    : Ventana(escritorio, "Idiomas"), alElegir_(std::move(alElegir))
{
    auto* línea = Nuevo<QWidget>("Line1");
    línea->setFixedHeight(10);
    Teñir(línea, color::kCielo);
    auto* columna = Columna({Botones(), línea, {Banderas(), 1}});
    columna->setSpacing(Medida(120));
    setLayout(columna);
}

QLayout* Idiomas::Botones()
{
    // The order is fixed by the numbering: an entry's place, counted from 1, is the value of its
    // `Idioma` and what gets stored. Only the first `kIdiomas` can be clicked.
    constexpr std::pair<const char*, const char*> kBotones[] = {
        {"Español", "es"}, {"Català", "ca"},  {"Português Br", "pt"}, {"English", "en"},
        {"Galego", "gl"},  {"Euskara", "eu"}, {"Française", "fr"}};
    auto* fila = Fila({});
    for (int número = 1; const auto& [leyenda, código] : kBotones) {
        auto* botón = Destacado(Nuevo<QPushButton>(Elemento("Botón_Idioma", número)), color::kNegro);
        // The caption is in a label inside the button, so a screen reader would find no name on
        // the button itself.
        botón->setAccessibleName(leyenda);
        botón->setEnabled(número <= kIdiomas);
        // The two languages without texts keep the row's black and only dim their caption.
        QPalette paleta = botón->palette();
        paleta.setColor(QPalette::Disabled, QPalette::Button, color::kNegro);
        botón->setPalette(paleta);
        connect(botón, &QPushButton::clicked, [this, número] { Botón_Idioma_Click(Idioma(número)); });

        // A push button cannot put its picture over its caption, so both are controls inside it.
        auto* bandera = new Dibujo({}, QString("idioma-") + código);
        auto* rótulo = (new Etiqueta({}, leyenda))->Centrada();
        rótulo->ConColor(botón->isEnabled() ? color::kBlanco : color::kGris);
        botón->setLayout(Ceñida(Columna({{bandera, 1}, rótulo}), 30));
        botón->layout()->setContentsMargins(0, Medida(75), 0, Medida(45));
        // A push button's size hint covers its own text and icon, which are empty here, and not
        // the layout inside it.
        botón->setFixedHeight(Alto(720));
        fila->addWidget(botón, 1);
        ++número;
    }
    return fila;
}

void Idiomas::Botón_Idioma_Click(Idioma idioma)
{
    IdiomaActual = idioma;
    GuardarAjuste(kClave, QString::number(static_cast<int>(idioma)));
    // Runs once the language is current, so that captions fetched by it are already in the new
    // one.
    alElegir_();
    Ocultar();
}

void Idiomas::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), color::kBlanco);
}
