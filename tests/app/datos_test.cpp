// The manager's files survive whatever happens to the program, and do not depend on where it runs.

#include "browsers/cache.h"
#include "platform/archivos.h"
#include "platform/reloj.h"
#include "standin/siembra.h"
#include "tests/app/programa.h"

#include <QDirIterator>
#include <QRandomGenerator>

#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using testing::AnyOf;
using testing::ElementsAre;

namespace {

/// Every file that the program wrote into the working folder.
std::map<QString, QByteArray> Archivos()
{
    // Sorted by path, so two results compare equal whatever order the folder is read in.
    std::map<QString, QByteArray> archivos;
    for (QDirIterator archivo(".", QDir::Files, QDirIterator::Subdirectories); archivo.hasNext();) {
        if (const QString ruta = archivo.next(); ruta != "./Servicios.ini")
            archivos[ruta] = LeerBytes(ruta).value();
    }
    return archivos;
}

/// While it lives, the working folder and its folders can be read but not written, also by the superuser.
class SoloLectura {
public:
    SoloLectura()
    {
        constexpr uid_t kNadie = 65534;
        // Each 5 is the right to read and to enter, without that to write. The rights go first,
        // while the process may still change them. The superuser would ignore them, so setfsuid()
        // then makes file access count as another user's.
        Permitir(QFile::Permissions(0x5555));
        setfsuid(kNadie);
    }
    ~SoloLectura()
    {
        // The reverse order matters: only the owner or the superuser may give the rights back.
        setfsuid(geteuid());
        Permitir(QFile::Permissions(0x7755));
    }

private:
    static void Permitir(QFile::Permissions permisos)
    {
        // NoDotDot leaves "." in the list, so the working folder itself is covered along with the
        // folders in it.
        for (const QString& carpeta : QDir().entryList(QDir::Dirs | QDir::NoDotDot))
            QFile::setPermissions(carpeta, permisos);
    }
};

class NothingLost : public PruebaDelPrograma {
protected:
    /// Does everything that writes a file.
    void Trabajar()
    {
        // The order of these steps is that of the messages expected below. A step that writes
        // another file also changes the count of 8 in the first test and the list in the second.
        Descargar();
        Pulsar(Ventanas(), "Opción(7)");
        Pulsar(Ventanas(), "Descendente(11)");
        PulsarCelda(1, Celda::ComoPortero);
        Teclear(Ventanas(), "Notas", "1.234,5 €");
        Buscar("MEquipos", QString::number(sustituto::kEquipoDeDemo));
        Buscar("MLigas", "PRIMERA");
        Pulsar(Buscar("MCalendario", sustituto::kNombreDeSerieDeDemo), "ClasificaciónManual");
    }
};

TEST_F(NothingLost, TheSameDataGiveTheSameFilesUnderEveryLocale)
{
    // The time of a download goes into the name of its file, so the clock has to stand still.
    FijarReloj(QDateTime({2008, 9, 26}, {18, 5, 3}));
    std::vector<std::map<QString, QByteArray>> resultados;
    for (const QString región : {"C", "es_ES", "en_US"}) {
        const QTemporaryDir carpeta;
        QDir::setCurrent(carpeta.path());
        // Spain writes a decimal comma where the United States write a point, so a number
        // formatted by the default locale would differ between rounds.
        QLocale::setDefault(QLocale(región));
        const sustituto::Servidor mundo;
        UsarServicios(mundo);
        ArrancarEn(Idioma::Español);
        Trabajar();
        // The program ends before its files are read, so that anything written on closing is
        // compared too.
        aplicación.reset();
        resultados.push_back(Archivos());
        for (auto& [ruta, bytes] : resultados.back())
            bytes.replace(mundo.Dirección().toLatin1(), "");
    }
    // Three empty folders would be equal as well, hence the count.
    EXPECT_EQ(resultados[0].size(), 8U);
    EXPECT_TRUE(resultados[1] == resultados[0]);
    EXPECT_TRUE(resultados[2] == resultados[0]);
}

TEST_F(NothingLost, AFolderThatCannotBeWrittenGivesOneMessageForEachFile)
{
    FijarReloj(QDateTime({2008, 9, 26}, {18, 5, 3}));
    sustituto::SembrarTemporada();
    GuardarAjuste(kClaveHrf, ListarHrf().last());
    ArrancarEn(Idioma::Español);
    // Taken after the start, so that what the start itself writes does not count as a change.
    const auto antes = Archivos();
    {
        const SoloLectura bloqueo;
        Trabajar();
    }
    EXPECT_TRUE(Archivos() == antes);
    QStringList nombrados;
    // A message of another kind lacks this heading, so section() returns its whole text and the
    // list no longer matches.
    for (const Aviso& aviso : avisos)
        nombrados += aviso.texto.section("No se pudo guardar el archivo:\n", -1);
    EXPECT_THAT(nombrados,
                ElementsAre("Hrf/2008_09_26_18_05_03.hrf", "Zerlo.ini", "Hrf/Notas.txt", "Equipos/482113.xml",
                            "Clasificaciones/3403.xml", "Calendarios/5525.xml"));
}

/// Without a stand-in, whose threads would not survive the fork.
using Killed = Prueba;

TEST_F(Killed, TwoHundredTimesWhileSavingEveryFileIsWhole)
{
    const PáginasDelEquipo semanas[] = {sustituto::PáginasDeLaSemana(sustituto::kInicioDePrueba, 0),
                                        sustituto::PáginasDeLaSemana(sustituto::kInicioDePrueba, 9)};
    // The argument is a place in the array, so 1 means week 9. Both sets are saved under the same
    // date and names, and each save replaces the one before.
    const auto guardar = [&](int semana) {
        GuardarHrf(semanas[semana], sustituto::kInicioDePrueba);
        Caché(Consulta::Clasificación).Guardar("1", semanas[semana].liga);
        GuardarAjuste("Equipo", QString::number(semana));
        GuardarArchivo(semanas[semana].jugadores, "Hrf/Notas.txt");
    };
    guardar(0);
    const auto viejos = Archivos();
    guardar(1);
    const auto nuevos = Archivos();

    // The fixed seed gives the same series of waits in every run.
    QRandomGenerator azar(2008);
    for (int muerte = 0; muerte < 200; ++muerte) {
        int guardando[2];
        ASSERT_EQ(pipe(guardando), 0);
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            close(guardando[1]);
            // Has no end but the kill, so the child never returns into the test.
            for (int semana = 0;; semana = 1 - semana)
                guardar(semana);
        }
        // No byte is ever sent. read() returns 0 once both processes have closed their writing
        // ends, which tells that the child is running; with this one left open it would wait for
        // ever.
        close(guardando[1]);
        char nada = 0;
        ASSERT_EQ(read(guardando[0], &nada, 1), 0);
        close(guardando[0]);
        // Up to 8 ms, so that the kills fall at different points of a save.
        usleep(azar.bounded(8000));
        kill(hijo, SIGKILL);
        waitpid(hijo, nullptr, 0);

        // The files are judged one by one, since a kill between two saves rightly leaves one new
        // and the next old.
        for (const auto& [ruta, viejo] : viejos)
            ASSERT_THAT(LeerBytes(ruta).value(), AnyOf(viejo, nuevos.at(ruta))) << ruta;
        // A half-written file left behind must not be listed as a second snapshot or cache entry.
        ASSERT_EQ(ListarHrf().size(), 1);
        ASSERT_EQ(Caché(Consulta::Clasificación).Entradas().size(), 1U);
    }
}

} // namespace
