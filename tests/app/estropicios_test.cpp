// A seeded run of cut-off and mutated inputs through the real windows. What it looks for is a crash, a hang
// or a sanitizer's report, and any file outside the working folder.

#include "platform/archivos.h"
#include "platform/codigos.h"
#include "standin/paginas.h"
#include "standin/siembra.h"
#include "tests/app/programa.h"
#include "tests/soporte/ejemplos.h"
#include "tools/capture/enventa.h"
#include "tools/capture/paginadejugador.h"

#include <QDir>
#include <QRandomGenerator>
#include <QUrl>

namespace {

constexpr int kRondas = 40;

class DamagedInput : public PruebaDelPrograma {
protected:
    // The base constructor has already set up the services from the starting folder. Working two
    // folders further down leaves room above for a stray path such as ../../x to land where the
    // destructor finds it. The services are set up again because the working folder has changed.
    DamagedInput()
    {
        CrearCarpeta("fuera/dentro");
        QDir::setCurrent("fuera/dentro");
        UsarServicios(servidor);
    }

    ~DamagedInput() override
    {
        const auto contenido = [](const char* ruta) {
            return QDir(ruta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        // Hidden entries count too, so above the working folder only the constructor's folders and
        // the base's own Servicios.ini may exist.
        EXPECT_THAT(contenido(".."), testing::ElementsAre("dentro"));
        EXPECT_THAT(contenido("../.."), testing::ElementsAre("fuera", "Servicios.ini"));
    }

    /// Some values become hostile, some bytes change or go, and now and then the end is cut off.
    QByteArray Estropear(QByteArray bytes)
    {
        constexpr const char* kHostiles[] = {"",
                                             "-1",
                                             "0",
                                             "99999999999999999999",
                                             "-2147483648",
                                             "1e308",
                                             "nan",
                                             "0.5",
                                             "../../x",
                                             "..\\x",
                                             "&#",
                                             "&#0;",
                                             "<b>",
                                             "%1",
                                             "\r\n",
                                             "\xBF?",
                                             "0001-01-01 00:00:00",
                                             "9999-12-31 23:59:59"};
        // One to 59 hits, each on the result of the one before. The loop stops at an empty array
        // because there is no position left to draw.
        for (int golpes = azar.bounded(1, 60); golpes > 0 && !bytes.isEmpty(); --golpes) {
            const qsizetype lugar = azar.bounded(bytes.size());
            switch (azar.bounded(8)) {
            case 0:
                bytes[lugar] = static_cast<char>(azar.bounded(256));
                break;
            case 1:
                bytes.remove(lugar, azar.bounded(200));
                break;
            // Six draws in eight come here and swap a whole value. With lugar 0 in a line
            // Idioma=4, principio is the equals sign at 6 and fin the line end at 8, so the single
            // byte at 7 gives way to a hostile text.
            default:
                const auto principio =
                    std::find_first_of(bytes.cbegin() + lugar, bytes.cend(), kAntes.begin(), kAntes.end());
                if (principio == bytes.cend())
                    break;
                // The search starts one past the opener, so an empty value has length 0 and the
                // hostile text is simply inserted. With no terminator left, the value runs to the
                // end of the array.
                const auto fin =
                    std::find_first_of(principio + 1, bytes.cend(), kDetrás.begin(), kDetrás.end());
                bytes.replace(principio + 1 - bytes.cbegin(), fin - principio - 1,
                              kHostiles[azar.bounded(static_cast<int>(std::size(kHostiles)))]);
            }
        }
        // One result in four is cut. The + 1 lets the full length be drawn and keeps the bound
        // above zero when the hits have emptied the array.
        return azar.bounded(4) == 0 ? bytes.left(azar.bounded(bytes.size() + 1)) : bytes;
    }

    void EstropearArchivo(const QString& ruta, const QByteArray& bytes)
    {
        Plantar(ruta, DeAnsi(Estropear(bytes)));
    }

    /// Looks at every page, and clicks what the first rows of the table offer.
    void RecorrerMiEquipo()
    {
        // Returns to the my-team window first, since the click before may have brought another
        // window to the front.
        const auto mirar = [this](const QString& control) {
            Pulsar(Ventanas(), "MLogin");
            Pulsar(Ventanas(), control);
        };
        for (const int página : {3, 5, 6, 7})
            mirar(Elemento("Opción", página));
        mirar(Elemento("Ascendente", azar.bounded(kColumnas) + 1));
        for (const Celda celda : {Celda::Nombre, Celda::ComoMedio, Celda::MejorPosición, Celda::Tsi}) {
            PulsarCelda(azar.bounded(3), celda);
            Pulsar(Ventanas(), "MLogin");
        }
        for (const QString control : {"Cuadro(2)", "Cuadro(3)", "Alineación", "Alineación"})
            mirar(control);
        Pulsar(AbrirUtilidad("MEstadio"), "Futuro");
    }

    static constexpr std::string_view kAntes = "=>:";
    static constexpr std::string_view kDetrás = "\r\n<";
    // The fixed seed makes a failing run repeatable. Each test gets its own fixture and so starts
    // the sequence afresh, whichever tests ran before it.
    QRandomGenerator azar{20080926};
};

TEST_F(DamagedInput, SnapshotsAndSettings)
{
    const QByteArray hrf = AAnsi(ComponerHrf(sustituto::PáginasDeLaSemana(sustituto::kInicioDePrueba, 15)));
    const QByteArray ajustes = "\r\n[Zerlo]\r\nIdioma=4\r\nHrf=1.hrf\r\nColumnaOrdenada=47\r\nEquipo=1\r\n"
                               "Clasificaci\xF3n=1\r\nCalendario=1\r\nMedioTitular=91204377\r\nFaltas=2";
    for (int ronda = 0; ronda < kRondas; ++ronda) {
        // Every copy is damaged from the same intact snapshot, so damage does not pile up from
        // round to round, and the three files differ because the generator moves on.
        for (const QString nombre : {"0", "1", "2"})
            EstropearArchivo("Hrf/" + nombre + ".hrf", hrf);
        EstropearArchivo("Zerlo.ini", ajustes);
        // Arrancar and not ArrancarEn, which would store a valid Idioma over the damaged settings.
        Pulsar(Arrancar(), "MLigas");
        Pulsar(Ventanas(), "MLogin");
        ElegirEntrada(Ventanas(), "File1", 0);
        ElegirEntrada(Ventanas(), "File1", 2);
        RecorrerMiEquipo();
    }
}

TEST_F(DamagedInput, AnswersAboutTheOwnTeam)
{
    ArrancarEn(Idioma::Português);
    for (int ronda = 0; ronda < kRondas; ++ronda) {
        // The answers are replaced before Descargar, which waits only for the download to end, so
        // one that fails still leads on to the tour of the pages.
        for (const auto& [archivo, página] : kPáginasDelEquipo) {
            servidor.Sustituir(QString("file=") + archivo,
                               {Estropear(sustituto::PáginaPropia(archivo, sustituto::kInicioDePrueba, 15))});
        }
        servidor.Sustituir("hamget", {Estropear("<Price>12340</Price><Quality>7</Quality>")});
        Descargar();
        RecorrerMiEquipo();
    }
}

TEST_F(DamagedInput, AnswersAndLogosOfTheBrowsers)
{
    ArrancarEn(Idioma::Español);
    Descargar();
    const QString equipo = QString::number(sustituto::kEquipoRival);
    const QString serie = QString::number(sustituto::kSerieDeDemo);
    // After each search a control of the window just filled is clicked, so that what a damaged
    // answer left there is also used and not only shown.
    const auto buscarTodo = [&] {
        Pulsar(Buscar("MEquipos", equipo), "IrLigas");
        Pulsar(Buscar("MLigas", serie), "dTeamName(0)");
        Pulsar(Buscar("MCalendario", serie), "ClasificaciónManual");
    };
    // These searches with intact answers must come first: they leave the files that originals
    // reads, and value() throws if one is absent.
    Buscar("MEquipos", equipo);
    Buscar("MLigas", serie);
    Buscar("MCalendario", serie);
    const std::pair<QString, QByteArray> originales[] = {
        {"file=team&", LeerBytes("Equipos/" + equipo + ".xml").value()},
        {".jpg", LeerBytes("Equipos/" + equipo + ".jpg").value()},
        {"file=leaguedetails&", LeerBytes("Clasificaciones/" + serie + ".xml").value()},
        {"file=leaguefixtures&", LeerBytes("Calendarios/" + serie + ".xml").value()}};
    for (int ronda = 0; ronda < kRondas; ++ronda) {
        // A damaged address must not lead away from loopback, so the stand-in is also the proxy.
        Teclear(Ventanas(), "Proxy", QUrl(servidor.Dirección()).authority());
        for (const auto& [petición, bytes] : originales)
            servidor.Sustituir(petición, {Estropear(bytes)});
        buscarTodo();
    }
}

TEST_F(DamagedInput, ClipboardTexts)
{
    const QByteArray páginas = AAnsi(Ejemplo("jugador.txt") + Ejemplo("transferencias.txt"));
    // A capture takes half a second, so most texts go straight to the readers.
    for (int ronda = 0; ronda < 20 * kRondas; ++ronda) {
        const QString texto = ConCrLf(DeAnsi(Estropear(páginas)));
        LeerTransferencias(texto);
        CapturarHabilidad(texto, 132 + ronda % 8);
        CapturarExperiencia(texto);
        CapturarEdad(texto);
        CapturarTsi(texto);
    }
    ArrancarEn(Idioma::Español);
    for (int ronda = 0; ronda < 4; ++ronda) {
        // Capturar waits for the clipboard to become empty, so the final full stop keeps a text
        // cut down to nothing from passing that wait before the tool has taken anything.
        for (const QString entrada : {"MTransferencias", "MValores", "MPrecios"})
            Capturar(entrada, DeAnsi(Estropear(páginas)) + '.');
    }
}

} // namespace
