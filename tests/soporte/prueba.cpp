/*
 * Puts process-wide state into a known condition for each test, and supplies printers, files and
 * waits. The fixture's constructor sets the working folder, locale, language, forms and
 * message-box handler. Both waits run the event loop, so timers and replies go on arriving
 * meanwhile.
 */
#include "tests/soporte/prueba.h"

#include "platform/archivos.h"
#include "platform/reloj.h"
#include "platform/ui/formularios.h"
#include "standin/siembra.h"

#include <QDir>
#include <QTest>

// Line ends are printed as escapes, so that a mismatch in them shows in a failure message.
void PrintTo(const QString& texto, std::ostream* salida)
{
    *salida << '"' << QString(texto).replace('\r', "\\r").replace('\n', "\\n") << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* salida)
{
    *salida << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QColor& color, std::ostream* salida)
{
    *salida << color.name();
}

void PrintTo(const Aviso& aviso, std::ostream* salida)
{
    *salida << '[' << aviso.título << ", icon " << static_cast<int>(aviso.icono) << "] " << aviso.texto;
}

std::ostream& operator<<(std::ostream& salida, const QString& texto)
{
    return salida << texto.toStdString();
}

Prueba::Prueba()
{
    QDir::setCurrent(carpeta_.path());
    QLocale::setDefault(QLocale("es_ES"));
    IdiomaActual = Idioma::Español;
    InstalarFormularios({1024, 768}, Texto);
    SustituirAvisos([this](const Aviso& aviso) { avisos.push_back(aviso); });
}

Prueba::~Prueba()
{
    // The handler captured `this`, so it must go before the fixture does.
    SustituirAvisos({});
    FijarReloj({});
    // The destructor of `carpeta_` deletes the folder next, and some systems refuse to delete a
    // working folder.
    QDir::setCurrent(QDir::tempPath());
}

void UsarServicios(const sustituto::Servidor& servidor)
{
    ASSERT_TRUE(sustituto::ApuntarServicios(servidor));
}

void Plantar(const QString& ruta, const QString& texto)
{
    CrearCarpeta(QFileInfo(ruta).path());
    ASSERT_TRUE(GuardarArchivo(texto, ruta)) << ruta;
}

bool Esperar(const std::function<bool()>& condición)
{
    constexpr int kPacienciaMs = 30'000;
    return QTest::qWaitFor(condición, kPacienciaMs);
}

QString Resultado(QCoro::Task<QString> descarga)
{
    return QCoro::waitFor(std::move(descarga));
}
