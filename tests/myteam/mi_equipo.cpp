/*
 * Builds snapshot texts, writes them under Hrf, and drives the window opened on them. Tests plant
 * their snapshots first and then call Cargar, which sets the window pointer that the table and
 * click helpers go through.
 */
#include "tests/myteam/mi_equipo.h"

#include <QComboBox>
#include <QTest>

QString SecciónDeJugador(int id, const QString& cambios)
{
    QString claves =
        cambios +
        " name=J%1 ald=20 al2=10 ska=-1 for=8 uth=8 spe=5 mal=5 fra=5 ytt=5 fas=5 bac=5 mlv=5 rut=1 "
        "led=3 sal=12000 mkt=1000 gev=0 gtl=0 gtc=0 gtt=0 hat=0 CountryID=35 warnings=0 speciality=0 "
        "gentleness=2 honesty=2 Aggressiveness=0 TrainerType= TrainerSkill= rating=0";
    // The number goes in last, over the joined text, so one argument fills both the header and the
    // name. Each blank ends a line, so no value can hold one.
    return ("[player%1]\r\n" + claves.trimmed().replace(' ', "\r\n") + "\r\n").arg(id);
}

QString TextoDeHrf(int día, const QString& resto)
{
    return QString("\r\n[basics]\r\ndate=2008-09-%1 10:00:00\r\ncountryID=35\r\n").arg(día) + resto;
}

void PruebaDeMiEquipo::PlantarHrf(int día, const QString& resto)
{
    Plantar(QString("Hrf/2008_09_%1.hrf").arg(día, 2, 10, QChar('0')), TextoDeHrf(día, resto));
}

void PruebaDeMiEquipo::Cargar(int lugar)
{
    logi = &Abrir<Logi>(HerramientasDeJugador{});
    if (lugar < Hijo<QComboBox>(*logi, "File1").count())
        ElegirHrf(lugar);
    Pulsar(*logi, "Opción(7)");
}

void PruebaDeMiEquipo::ElegirHrf(int lugar)
{
    ElegirEntrada(*logi, "File1", lugar);
}

QVariant PruebaDeMiEquipo::EnTabla(int fila, Celda celda, int papel)
{
    // Cells count from 1 and columns from 0, hence the minus one.
    return Tabla().model()->index(fila, static_cast<int>(celda) - 1).data(papel);
}

QStringList PruebaDeMiEquipo::Nombres(int filas)
{
    QStringList nombres;
    for (int fila = 0; fila < filas; ++fila)
        nombres += EnTabla(fila, Celda::Nombre).toString();
    return nombres;
}

void PruebaDeMiEquipo::PulsarCelda(int fila, Celda celda)
{
    PulsarEnTabla(*logi, "Tabla", fila, static_cast<int>(celda) - 1);
}
