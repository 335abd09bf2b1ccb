/*
 * Checks the settings file by writing keys and comparing the exact text left on disk, then reads
 * the service addresses with their defaults.
 */
#include "shared/ajustes.h"

#include "platform/archivos.h"
#include "shared/servicios.h"
#include "tests/soporte/prueba.h"

using Settings = Prueba;

TEST_F(Settings, AKeyIsAppendedOnceAndThenChangedInPlace)
{
    GuardarAjuste("Idioma", "4");
    GuardarAjuste("Clasificación", "3403");
    GuardarAjuste("Idioma", "2");
    // The second Idioma changes the value where it stands. Each line begins with CR LF, so the
    // file ends without one.
    EXPECT_EQ(LeerBytes("Zerlo.ini"), "\r\n[Zerlo]\r\nIdioma=2\r\nClasificaci\xF3n=3403");
}

TEST_F(Settings, OnlyAnEmptyFileGetsItsHeaderBack)
{
    Plantar("Zerlo.ini", "");
    GuardarAjuste("Idioma", "1");
    EXPECT_EQ(TextoDeAjustes(), "\r\n[Zerlo]\r\nIdioma=1");

    // This line has no break before it and stays as it is, while the new key is appended without a
    // header.
    Plantar("Zerlo.ini", "Idioma=3");
    GuardarAjuste("Idioma", "1");
    EXPECT_EQ(TextoDeAjustes(), "Idioma=3\r\nIdioma=1");
}

TEST_F(Settings, AFileThatCannotBeReadIsNotOverwritten)
{
    // It opens and then fails to read, also for the superuser.
    ASSERT_TRUE(QFile::link("/proc/self/mem", "Zerlo.ini"));
    EXPECT_FALSE(GuardarAjuste("Idioma", "1"));
    // A save that went through would have put a regular file in place of the link.
    EXPECT_TRUE(QFileInfo("Zerlo.ini").isSymLink());
    EXPECT_EQ(avisos.size(), 1U);
}

TEST_F(Settings, ServicesTakeTheirDefaultsKeyByKey)
{
    // The commented key falls back to its default alone, and the blank after 77 is trimmed.
    Plantar("Servicios.ini", "[Servicios]\n;Juego=http://old\nChppID=77 \nHam=http://127.0.0.1:9\n");
    const Servicios servicios = LeerServicios();
    EXPECT_EQ(servicios.juego, "https://www.hattrick.org");
    EXPECT_EQ(servicios.chppId, "77");
    EXPECT_EQ(servicios.ham, "http://127.0.0.1:9");
}
