#include "myteam/ui/logi.h"

#include "myteam/ui/paginaalineacion.h"
#include "myteam/ui/paginacargar.h"
#include "myteam/ui/paginaclub.h"
#include "myteam/ui/paginaeconomia.h"
#include "myteam/ui/paginaestadio.h"
#include "myteam/ui/paginajugadores.h"
#include "myteam/ui/paginaliga.h"
#include "myteam/ui/paginapersonal.h"
#include "myteam/version.h"
#include "platform/archivos.h"
#include "platform/red.h"
#include "shared/ajustes.h"
#include "shared/servicios.h"
#include "shared/textos.h"

#include <QComboBox>
#include <QTimer>

namespace {

constexpr int kNuevaVersión = 289;
constexpr int kPrimeraPestaña = 380;
constexpr int kFaltaElUsuario = 542;
constexpr int kFaltaElCódigo = 543;

constexpr int kPáginaCargar = 0;
constexpr int kPáginaAlineación = 4;
constexpr int kPáginaJugadores = 7;

} // namespace

Logi::Logi(Escritorio& escritorio, HerramientasDeJugador herramientas)
    : Ventana(escritorio, "Logi", color::kCielo), cargar_(new PáginaCargar([this] { Actualizar_Click(); })),
      jugadores_(new PáginaJugadores(std::move(herramientas))), páginas_{cargar_,
                                                                         new PáginaPersonal,
                                                                         new PáginaLiga,
                                                                         new PáginaClub,
                                                                         new PáginaAlineación,
                                                                         new PáginaEconomía,
                                                                         new PáginaEstadio},
      File1(Nuevo<QComboBox>("File1")), P289(new Etiqueta("P289"))
{
    // Not a stacked widget: that would measure every page, in all its fonts, before showing the first.
    auto* hojas = Nuevo<QWidget>("Páginas");
    hojas->setLayout(Ceñida(Columna({})));
    hojas->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Menú.assign(páginas_.begin(), páginas_.end());
    Menú.push_back(jugadores_);
    P289->ConColor(color::kRojo)->ConLetra(Negrita())->setIndent(Medida(120));
    setLayout(Ceñida(Columna({Pestañas(), {hojas, 1}, P289})));
    for (QWidget* página : Menú)
        hojas->layout()->addWidget(página);
    P289->hide();
    Opción[kPáginaAlineación]->hide();
    OrdenDeTabulación({cargar_->Proxy, File1});
    // Every choice of the manager's, also of the snapshot shown: that one then becomes the one to compare
    // with, so that the table shows it unchanged, and its player panel starts afresh.
    connect(File1, &QComboBox::activated, [this] { File1_Click(); });

    CrearCarpeta(kCarpetaHrf);
    Listar(LeerAjuste(kClaveHrf));
    cargar_->Proxy->setText(ProxyDelSistema(LeerServicios().juego));
    Opción_Click(kPáginaCargar);
}

QWidget* Logi::Pestañas()
{
    auto* pestañas = Ceñida(Fila({}), 45);
    for (int página = 0; página < std::ssize(Menú); ++página) {
        auto* pestaña = Rótulo(Elemento("Opción", página), Ranura(kPrimeraPestaña + página));
        pestaña->ConColor(color::kBlanco)->ConLetra(Negrita(9))->Centrada()->Perfilada();
        pestaña->setFixedHeight(Medida(360));
        AlPulsar(pestaña, [this, página] { Opción_Click(página); });
        pestañas->addWidget(pestaña, 1);
        Opción.push_back(pestaña);
    }

    // Measuring a thousand names would slow the start down, and they are all this long.
    File1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    File1->setFixedWidth(Medida(2250));
    File1->setMaxVisibleItems(20);
    // Spaced out so that each word stands over its part of the name.
    QFont espaciada = Letra(6.4);
    espaciada.setLetterSpacing(QFont::PercentageSpacing, 109);
    auto* campos = Rótulo("P388")->ConColor(color::kBlanco)->ConLetra(espaciada);
    campos->setIndent(Medida(15));

    auto* fila = Ceñida(Fila({{pestañas, 1}, Ceñida(Columna({campos, File1}))}), 120);
    fila->setContentsMargins(Medida(30), Medida(15), Medida(30), Medida(45));
    auto* tira = Nuevo<QWidget>("Pestañas");
    tira->setLayout(fila);
    Teñir(tira, color::kCielo);
    return tira;
}

void Logi::Opción_Click(int página)
{
    // Otherwise the focus would pass from the page that is hidden to some box of the new one.
    setFocus();
    for (int i = 0; i < std::ssize(Menú); ++i) {
        Opción[i]->ConFondo(i == página ? color::kNegro : color::kGris);
        if (i != página)
            Menú[i]->hide();
    }
    Menú[página]->show();
}

QString Logi::Proxy() const
{
    return cargar_->Proxy->text();
}

void Logi::Activar()
{
    if (File1->currentIndex() >= 0)
        CargarHrf();
}

void Logi::paintEvent(QPaintEvent* evento)
{
    Ventana::paintEvent(evento);
    // Waking the network takes a moment, which is better spent once the window is on the screen.
    if (!std::exchange(VersiónComprobada, true))
        QTimer::singleShot(0, this, [this] { ComprobarVersión(); });
}

QCoro::Task<> Logi::ComprobarVersión()
{
    P289->setText(Texto(kNuevaVersión));
    const bool nueva = co_await HayVersiónNueva();
    P289->setVisible(nueva);
}

bool Logi::HayCredenciales()
{
    for (const auto& [caja, aviso] :
         {std::pair(cargar_->Login, kFaltaElUsuario), {cargar_->Password, kFaltaElCódigo}}) {
        if (caja->text().isEmpty()) {
            Opción_Click(kPáginaCargar);
            AvisarError(Texto(aviso));
            caja->setFocus();
            sesión_.Conectado = false;
            return false;
        }
    }
    return true;
}

QCoro::Task<> Logi::Actualizar_Click()
{
    if (descargando_ || !HayCredenciales())
        co_return;

    descargando_ = true;
    // Disabled, the button would pass the focus to the proxy box, and a retyped code would land there.
    if (cargar_->Actualizar->hasFocus())
        cargar_->Password->setFocus();
    cargar_->Actualizar->setEnabled(false);
    const ResultadoDeDescarga resultado =
        co_await DescargarEquipo(&sesión_, cargar_->Login->text(), cargar_->Password->text());
    if (!resultado.archivo.isEmpty()) {
        Listar(resultado.archivo);
        Opción_Click(kPáginaJugadores);
    }
    if (!resultado.error.isEmpty())
        AvisarError(resultado.error);
    cargar_->Actualizar->setEnabled(true);
    descargando_ = false;
}

void Logi::Listar(const QString& elegido)
{
    const QStringList archivos = ListarHrf();
    // Refilling the list is no choice of the manager's, so the chosen file loads once, below.
    File1->clear();
    File1->addItems(archivos);
    File1->setCurrentIndex(static_cast<int>(archivos.indexOf(elegido)));
    jugadores_->FijarArchivos(archivos);
    if (File1->currentIndex() >= 0)
        File1_Click();
}

void Logi::File1_Click()
{
    jugadores_->PasarDeHoja();
    CargarHrf();
}

void Logi::CargarHrf()
{
    const QString archivo = File1->currentText();
    const Hrf hrf = Hrf::Leer(archivo);
    paneles_ = LeerPaneles(hrf);
    for (PáginaDeLogi* página : páginas_)
        página->Mostrar(paneles_);
    jugadores_->Mostrar(hrf, paneles_.PaísDelClub(), File1->currentIndex() == File1->count() - 1);
    GuardarAjuste(kClaveHrf, archivo);
}
