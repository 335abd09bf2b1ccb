#include "browsers/ui/explorador.h"

#include "browsers/respuesta.h"
#include "browsers/series.h"
#include "shared/ajustes.h"
#include "shared/etiquetas.h"
#include "shared/servicios.h"
#include "shared/tiempo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

namespace {

constexpr int kBuscar = 3;
constexpr int kActualizar = 5;
constexpr int kNoExisteEseGrupo = 74;
constexpr int kDatosAnónimos = 690;

} // namespace

Explorador::Explorador(Escritorio& escritorio, const QString& nombre, Consulta consulta,
                       EntornoDeExplorador entorno)
    : Ventana(escritorio, nombre), consulta_(consulta), entorno_(std::move(entorno)), caché_(consulta),
      lista_(Nuevo<QComboBox>("Lista"))
{
    lista_->setEditable(true);
    lista_->setInsertPolicy(QComboBox::NoInsert);
    lista_->setCompleter(nullptr);
    lista_->setMaxVisibleItems(20);
    lista_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lista_->setFixedWidth(Medida(2700));
    for (const Caché::Entrada& entrada : caché_.Entradas())
        lista_->addItem(entrada.nombre);
    lista_->setCurrentIndex(-1);
    lista_->view()->setTextElideMode(Qt::ElideRight);
    EnsancharDesplegable();
    // Choosing between two entries of one name changes the index but not the text.
    connect(lista_, &QComboBox::editTextChanged, this, [this] { Lista_Change(); });
    connect(lista_, &QComboBox::currentIndexChanged, this, [this] {
        Lista_Change();
        // A long name chosen from the list reads from its start.
        if (lista_->currentIndex() >= 0)
            lista_->lineEdit()->home(false);
    });
    connect(lista_->lineEdit(), &QLineEdit::returnPressed, this, [this] { Buscar_Click(); });

    buscar_ = Botón(
        "Buscar", [this] { return LeyendaDeBuscar(); }, [this] { Buscar_Click(); });
    ConPista(Destacado(buscar_, color::kOro, color::kTinta), Ranura(kDatosAnónimos));
    buscar_->setFixedWidth(Medida(1500));
}

Etiqueta* Explorador::RótuloDelNombre(const QString& nombre)
{
    nombre_ = (new Etiqueta(nombre))->ConColor(color::kMarino)->Elidida();
    return nombre_;
}

QHBoxLayout* Explorador::FechaDeDescarga()
{
    fecha_ = (new Etiqueta("dFetchedDate"))->ConLetra(Negrita());
    tiempo_ = (new Etiqueta("dTiempo"))->ConColor(color::kTintaSuave);
    return Fila({fecha_, tiempo_});
}

void Explorador::Cargar(Leyenda título, Etiqueta* pregunta, QLayout* cuerpo)
{
    pregunta->ConColor(color::kBlanco)->ConLetra(Negrita())->setBuddy(lista_);
    auto* mandos = Fila({pregunta, lista_, buscar_});
    mandos->setSpacing(Medida(90));
    Componer(std::move(título), cuerpo, mandos);
    setFocusProxy(lista_);
    Vaciar();

    const QString recordado = LeerAjuste(RasgosDe(consulta_).clave);
    const int lugar = caché_.LugarDe(recordado);
    if (lugar >= 0 && Identificador(consulta_, recordado))
        Elegir(lugar);
}

void Explorador::Activar()
{
    // A text that matches no entry leaves the window empty, also of the "¿?" of a search that failed.
    if (llena_)
        Presentar();
    else if (elegida_ < 0)
        Vaciar();
    for (const Consulta otra : {Consulta::Equipo, Consulta::Clasificación, Consulta::Calendario}) {
        if (otra != consulta_)
            Otro(otra).Ocultar();
    }
}

void Explorador::Lista_Change()
{
    ++pedidos_;
    const QString texto = lista_->currentText();
    const int actual = lista_->currentIndex();
    const int lugar = actual >= 0 && lista_->itemText(actual) == texto ? actual : caché_.Coincidente(texto);
    if (lugar >= 0 && lugar == elegida_)
        return;
    // The text stays, because 3403 may be on its way to 34035.
    Señalar(lugar, texto);
    if (lugar >= 0)
        Presentar();
    else
        Vaciar();
}

QCoro::Task<> Explorador::Buscar_Click()
{
    QString texto = elegida_ >= 0 ? caché_.Entradas()[elegida_].id : lista_->currentText();
    if (texto.isEmpty())
        co_return;
    if (consulta_ != Consulta::Equipo && elegida_ < 0) {
        const SerieBuscada serie = UnidadDeSerie(texto, IdiomaActual);
        if (serie.rechazo != 0) {
            Avisar({Texto(serie.rechazo), Texto(kNoExisteEseGrupo)});
            co_return;
        }
        texto = serie.texto;
        lista_->setEditText(texto);
    }
    const auto id = Identificador(consulta_, texto);
    if (!id) {
        AvisarError(Texto(RasgosDe(consulta_).ranuraNoExiste));
        co_return;
    }
    const Búsqueda búsqueda{*id, ++pedidos_};
    if (fase_ != Fase::Ninguna)
        pendiente_ = búsqueda;
    else
        co_await Atender(búsqueda);
}

QCoro::Task<> Explorador::Atender(Búsqueda búsqueda)
{
    for (;;) {
        if (!entorno_.conectado()) {
            Ocultar();
            co_await entorno_.iniciarSesión();
            co_return;
        }
        co_await Descargar(búsqueda);
        // Another search may have begun while a message box was open; what waits is then left to it.
        if (!pendiente_ || fase_ != Fase::Ninguna)
            co_return;
        búsqueda = *std::exchange(pendiente_, std::nullopt);
    }
}

QCoro::Task<> Explorador::Descargar(Búsqueda búsqueda)
{
    const auto& [id, pedido] = búsqueda;
    const RasgosDeConsulta& rasgos = RasgosDe(consulta_);
    const bool nueva = caché_.LugarDe(id) < 0;
    Pasar(nueva ? Fase::Buscando : Fase::Actualizando);
    // A search that waited behind another may have been overtaken meanwhile, and leaves the window be.
    if (pedido == pedidos_)
        Vaciar();
    const QString dirección = DirecciónChpp(entorno_.servidor(), rasgos.petición + id);
    const QString respuesta = co_await DescargarTexto(dirección);

    // Once the manager has asked for something else, the answer is only kept: the window stays on what
    // that ask shows, unless it is this very entry, which is shown afresh.
    const bool vigente = pedido == pedidos_;
    const bool válida = caché_.EsVálida(respuesta);
    if (válida && Guardar(id, respuesta)) {
        const int lugar = caché_.LugarDe(id);
        if (vigente)
            Elegir(lugar);
        if (vigente || (lugar == elegida_ && PresentarSiSePuede()))
            co_await Completar(id, respuesta);
    } else if (vigente) {
        PresentarSiSePuede();
    }
    Pasar(Fase::Ninguna);
    if (!válida && vigente)
        AvisarError(Texto(nueva ? rasgos.ranuraNoExiste : rasgos.ranuraNoActualizada));
}

QCoro::Task<> Explorador::Completar(QString, QString)
{
    co_return;
}

QCoro::Task<> Explorador::Ir(QString id)
{
    ++pedidos_;
    if (const int lugar = caché_.LugarDe(id); lugar >= 0) {
        Elegir(lugar);
    } else {
        Señalar(-1, id);
        Vaciar();
        // A download is watched in this window; a login has its own, which this one must not cover.
        QCoro::Task<> búsqueda = Buscar_Click();
        if (!entorno_.conectado())
            co_await búsqueda;
    }
    Mostrar();
}

void Explorador::IrALaSerie(Consulta consulta, const QString& unidad) const
{
    if (Identificador(consulta, unidad))
        Otro(consulta).Ir(unidad);
}

void Explorador::IrAlEquipo(int id) const
{
    if (id != 0)
        Otro(Consulta::Equipo).Ir(QString::number(id));
}

bool Explorador::Guardar(const QString& id, const QString& respuesta)
{
    if (!caché_.Guardar(id, respuesta))
        return false;
    const int lugar = caché_.LugarDe(id);
    const QString& nombre = caché_.Entradas()[lugar].nombre;
    const QString escrito = lista_->currentText();
    {
        const QSignalBlocker silencio(lista_);
        if (lugar < lista_->count())
            lista_->setItemText(lugar, nombre);
        else
            lista_->addItem(nombre);
    }
    EnsancharDesplegable();
    // The first entry of an empty list becomes the current one, and a renamed entry rewrites the box: neither
    // may change what the manager has in front of him, unless it is this very entry.
    const QString texto = lugar == elegida_ ? nombre : escrito;
    if (lista_->currentIndex() != elegida_ || lista_->currentText() != texto)
        Señalar(elegida_, texto);
    return true;
}

void Explorador::EnsancharDesplegable()
{
    // The entries drop down as wide as the longest needs, so that two long names can be told apart.
    QAbstractItemView& entradas = *lista_->view();
    entradas.setMinimumWidth(entradas.sizeHintForColumn(0) +
                             entradas.verticalScrollBar()->sizeHint().width());
}

void Explorador::Señalar(int lugar, const QString& texto)
{
    elegida_ = lugar;
    const QSignalBlocker silencio(lista_);
    QLineEdit& caja = *lista_->lineEdit();
    // A text that the program puts in the box reads from its start; one being typed keeps its cursor.
    const int cursor = caja.text() == texto ? caja.cursorPosition() : 0;
    if (lista_->currentIndex() != lugar)
        lista_->setCurrentIndex(lugar);
    if (caja.text() != texto)
        caja.setText(texto);
    caja.setCursorPosition(cursor);
    Rotular(*buscar_);
}

void Explorador::Elegir(int lugar)
{
    Señalar(lugar, caché_.Entradas()[lugar].nombre);
    Presentar();
}

void Explorador::Refrescar()
{
    if (llena_)
        Presentar();
}

void Explorador::Presentar()
{
    if (!PresentarSiSePuede())
        AvisarError(Texto(RasgosDe(consulta_).ranuraNoActualizada));
}

bool Explorador::PresentarSiSePuede()
{
    const auto respuesta = elegida_ >= 0 ? caché_.Leer(elegida_) : std::nullopt;
    llena_ = respuesta.has_value();
    if (!respuesta) {
        nombre_->setText(kNoEncontrado);
        return false;
    }
    const RasgosDeConsulta& rasgos = RasgosDe(consulta_);
    // The entry's own file is shown, but the team of 0012.xml is team 12, as its logo and the key say.
    const QString& guardado = caché_.Entradas()[elegida_].id;
    const QString id = Identificador(consulta_, guardado).value_or(guardado);
    const QString fecha = ValorEtiqueta(*respuesta, "FetchedDate");
    nombre_->setText(ValorReparado(*respuesta, rasgos.etiqueta));
    fecha_->setText(FechaYHoraLegibles(fecha));
    tiempo_->setText(HaceTiempo(fecha));
    Rellenar(id, *respuesta);
    GuardarAjuste(rasgos.clave, id);
    return true;
}

void Explorador::Vaciar()
{
    llena_ = false;
    for (Etiqueta* dato : {nombre_, fecha_, tiempo_})
        dato->clear();
    VaciarDatos();
}

void Explorador::Pasar(Fase fase)
{
    fase_ = fase;
    // A button that is disabled would pass the focus on to a link.
    if (buscar_->hasFocus())
        lista_->setFocus();
    buscar_->setEnabled(fase == Fase::Ninguna);
    Rotular(*buscar_);
}

QString Explorador::LeyendaDeBuscar() const
{
    if (fase_ != Fase::Ninguna)
        return Texto(static_cast<int>(fase_));
    if (elegida_ >= 0)
        return Texto(kActualizar);
    return lista_->currentText().isEmpty() ? QString() : Texto(kBuscar);
}

Etiqueta* Enlace(Etiqueta* nombre, std::function<void()> acción)
{
    QFont letra = nombre->font();
    letra.setUnderline(true);
    AlPulsar(nombre, std::move(acción));
    return nombre->ConLetra(letra)->ConColor(color::kMarino);
}
