/*
 * Checks the file helpers against real files: saving, reading and listing, plus the code page
 * conversion that carries text to and from single bytes. The tests plant files or folders, call a
 * helper, then look at the bytes, dates or names left on disk. A failed save must also show up in
 * avisos.
 */
#include "platform/archivos.h"

#include "platform/codigos.h"
#include "tests/soporte/prueba.h"

#include <sys/resource.h>

#include <csignal>

using Files = Prueba;
using testing::ElementsAre;

TEST_F(Files, EveryByteMakesTheRoundTrip)
{
    // All 256 values, so that binary data such as an image survives being held as text between
    // DeAnsi and the save.
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    CrearCarpeta("Equipos");
    ASSERT_TRUE(GuardarArchivo(DeAnsi(bytes), "Equipos\\logo.jpg"));
    EXPECT_EQ(LeerBytes("Equipos/logo.jpg"), bytes);
    EXPECT_EQ(LeerArchivo("Equipos/logo.jpg").mid(0x80, 1), "€");
    EXPECT_EQ(LeerArchivo("Equipos"), "");
    EXPECT_EQ(LeerArchivo("missing"), "");
}

TEST_F(Files, CharactersOutsideTheCodePageBecomeTheirBaseLetter)
{
    // Š and ñ have a place in the code page (8A and F1) and stay. The emoji is two UTF-16 units
    // but must give one question mark.
    EXPECT_EQ(AAnsi("Čech Łoś Šñ Ж😀"), "Cech Los \x8A\xF1 ??");
}

TEST_F(Files, RepairsUtf8ThatArrivedAsSingleBytes)
{
    EXPECT_EQ(DecodeUtf8Text(DeAnsi("Müller Ñíguez Łukasz Á")), "Müller Ñíguez Łukasz Á");
    EXPECT_EQ(DecodeUtf8Text(QString("ab") + QChar::Null + "cd"), "ab");
    EXPECT_EQ(DecodeUtf8Text("¿?"), "\uFFFD?");
}

TEST_F(Files, AFailedWriteKeepsTheOldContentAndIsReportedOnce)
{
    Plantar("Notas.txt", "old");
    rlimit límite{};
    getrlimit(RLIMIT_FSIZE, &límite);
    const rlimit discoLleno{4, límite.rlim_max};
    // Without this, passing the size limit would kill the process by signal instead of making the
    // write fail.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &discoLleno);
    // Both texts exceed the four bytes allowed, so the second save runs too, yet only one notice
    // may come out.
    const bool guardado =
        GuardarArchivo("too long", "Notas.txt") || GuardarArchivo("longer yet", "Notas.txt");
    setrlimit(RLIMIT_FSIZE, &límite);

    EXPECT_FALSE(guardado);
    EXPECT_EQ(LeerArchivo("Notas.txt"), "old");
    EXPECT_THAT(avisos, ElementsAre(Aviso{"No se pudo guardar el archivo:\nNotas.txt", "Error"}));
    EXPECT_THAT(ListarArchivos(".", ""), ElementsAre("Notas.txt"));
}

TEST_F(Files, UnchangedContentIsNotWrittenAgain)
{
    Plantar("a.txt", "same");
    const QDateTime antaño({2008, 9, 26}, {12, 0});
    QFile archivo("a.txt");
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly) &&
                archivo.setFileTime(antaño, QFile::FileModificationTime));
    EXPECT_TRUE(GuardarArchivo("same", "a.txt"));
    EXPECT_EQ(QFileInfo("a.txt").lastModified(), antaño);
}

TEST_F(Files, ListsByNameIgnoringCaseAndLeavesOutLeftovers)
{
    for (const QString nombre : {"b.HRF", "a.hrf", "C.hrf", "a.hrf.Xy12Zq", "Notas.txt"})
        Plantar("Hrf/" + nombre, "x");
    CrearCarpeta("Hrf/folder.hrf");
    EXPECT_THAT(ListarArchivos("Hrf", ".hrf"), ElementsAre("a.hrf", "b.HRF", "C.hrf"));
}
