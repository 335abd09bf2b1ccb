/*
 * Builds the start page from four parts, each made by a function of its own: the notice, the
 * cover, the credits and the contact bar. The constructor reads the services once and hands their
 * addresses to the parts that link to them. The download counter is the only part that changes
 * later: its label starts hidden, and each activation fetches the figure and shows the label if
 * there is something to say.
 */
#include "info/ui/inicial.h"

#include "info/descargas.h"
#include "info/ui/listafija.h"
#include "platform/enlaces.h"
#include "platform/ui/formularios.h"
#include "shared/programa.h"
#include "shared/servicios.h"
#include "shared/textos.h"

#include <QUrl>

namespace {

constexpr int kNoSePudoAbrir = 218;
constexpr int kDesarrolladorAutorizado = 271;
constexpr int kSeptiembre = 285;

constexpr QColor kOliva{96, 96, 0};

// Makes a click handler that opens the address. It holds its own copy of the address, since it
// runs long after this call has returned. When the link cannot be opened, the message repeats the
// address so that the user can still copy it down.
std::function<void()> Enlace(const QString& dirección)
{
    return [dirección] {
        if (!AbrirEnlace(dirección))
            AvisarError(Texto(kNoSePudoAbrir) + ":\n" + dirección);
    };
}

QWidget* AvisoChpp()
{
    auto* título = Rótulo("P271", [] {
        return "Certified Hattrick Program Provider / " + Texto(kDesarrolladorAutorizado) + " (CHPP)";
    });
    título->ConLetra(Negrita(9))->ConColor(color::kVerdeClaro)->ConFondo(color::kVerdeOscuro)->Centrada();
    auto* sello = new Dibujo("Sello", "balon");
    sello->setFixedSize(Medida(540), Medida(540));
    auto* textos =
        Columna({Rótulo("P272")->ConLetra(Letra(9))->Multilínea(), Nota("P273")->ConLetra(Letra(7.5))});

    auto* aviso = Tarjeta("Aviso", Columna({título, Fila({sello, {Ceñida(textos), 1}})}));
    FijarColor(*aviso, QPalette::Base, color::kGrisClaro);
    return aviso;
}

QLayout* Portada(const QString& juego)
{
    auto* nombre = (new Etiqueta("Nombre", kTítulo))->ConLetra(Negrita(48))->ConColor(color::kMarino);
    auto* logo = new Dibujo("Logo", "icono");
    logo->setFixedSize(Medida(960), Medida(960));
    // Shows only the host, in capitals, while a click opens the whole address. QUrl finds no host
    // in an address without its scheme, and then nothing would follow the space.
    auto* basadoEn = Rótulo("P275", ' ' + QUrl(juego).host().toUpper());
    basadoEn->ConLetra(Negrita(12))->ConColor(color::kMarino)->Centrada()->Multilínea();
    auto* estadio = new Dibujo("Image2", "estadio");
    AlPulsar(basadoEn, Enlace(juego));
    AlPulsar(estadio, Enlace(juego));
    return Columna({Fila({Hueco{}, nombre, logo, Hueco{}}),
                    Rótulo("P276")->ConLetra(Letra(11))->ConColor(color::kTintaSuave)->Centrada(),
                    basadoEn,
                    {estadio, 1}});
}

/// The nicknames are imaginary.
QLayout* Créditos()
{
    const QStringList amigos = {kTítulo,      "Balonazo",   "Banquillero", "CañoDoble",  "Cerrojillo",
                                "DonCórner",  "ElUtillero", "Fuerajuego",  "Gambetilla", "Larguerito",
                                "LíberoLoco", "Manoplas",   "Pizarrín",    "Punterazo",  "Rabonita",
                                "Taconcillo", "Vaselinas",  "Zurdazo"};
    // The two lists are read across: the first translator belongs to the first language, and so
    // on. Add to both at the same position, because ListaFija shares its height among its own rows
    // and lists of unequal length would not stay level.
    const QStringList traductores = {"Golaçinho", "Xutador", "NutmegNed", "Gardarredes"};
    const QStringList idiomas = {"Português do Brasil", "Català", "English", "Galego"};
    const QFont letra = Letra(9);
    // Two columns turn the eighteen names into nine rows.
    auto* gracias = Fila({new ListaFija("List3", amigos, letra, 2)});
    auto* traducciones =
        Fila({{new ListaFija("List1", traductores, letra), 1}, {new ListaFija("List2", idiomas, letra), 1}});
    // Without a gap the two lists read as one table.
    traducciones->setSpacing(0);
    return Columna({{Tarjeta("P274", RanuraDelNombre("P274"), gracias), 2},
                    {Tarjeta("P291", RanuraDelNombre("P291"), traducciones), 1}});
}

QWidget* Contacto(const Servicios& servicios, Etiqueta* contador)
{
    // A button whose caption is fixed and whose click opens the address. For mail the two differ:
    // the caption is the bare address, the link has "mailto:" before it.
    const auto botón = [](const QString& nombre, const QString& leyenda, const QString& dirección) {
        return Destacado(Botón(
            nombre, [leyenda] { return leyenda; }, Enlace(dirección)));
    };
    // Only the month is looked up among the texts; the day and the year are written as they stand.
    auto* fecha = Rótulo("P279", [] { return "26/" + Texto(kSeptiembre) + "/2.008"; });
    return Tarjeta("Contacto", Fila({botón("WWW", servicios.web, servicios.web),
                                     botón("Mail", servicios.correo, "mailto:" + servicios.correo), Hueco{},
                                     contador, fecha->ConLetra(Negrita())->ALaDerecha()}));
}

} // namespace

Inicial::Inicial(Escritorio& escritorio) : Ventana(escritorio, "Inicial"), contador_(new Etiqueta("P871"))
{
    // Hidden until ContarDescargas has a text for it, so that no empty coloured box shows
    // meanwhile.
    contador_->ConLetra(Negrita())->ConColor(color::kAmarillo)->ConFondo(kOliva)->hide();
    const Servicios servicios = LeerServicios();
    auto* página = Columna({AvisoChpp(),
                            {Fila({{Portada(servicios.juego), 2}, {Créditos(), 1}}), 1},
                            Contacto(servicios, contador_)});
    página->setSpacing(Medida(105));
    setLayout(página);
}

void Inicial::Activar()
{
    // The task is not awaited: the activation goes on while the download runs.
    ContarDescargas();
}

QCoro::Task<> Inicial::ContarDescargas()
{
    const QString dirección = DirecciónDelContador(LeerServicios().web);
    // The function pauses here and returns to its caller; the lines below run once the answer has
    // arrived.
    const QString respuesta = co_await DescargarTexto(dirección);
    contador_->setText(TextoDelContador(respuesta));
    // An answer from which TextoDelContador makes no text hides the label, even if an earlier
    // activation had shown it.
    contador_->setVisible(!contador_->text().isEmpty());
}
