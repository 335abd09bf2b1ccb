// Opens Zerlo on a demo folder, with the stand-in as its outside services, until Zerlo is closed.

#include "standin/siembra.h"

#include "myteam/historia.h"
#include "platform/archivos.h"
#include "shared/ajustes.h"
#include "shared/textos.h"
#include "standin/servidor.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <iostream>

using namespace sustituto;

namespace {

void Presentar(const Servidor& servidor)
{
    // The windows under their English captions, as the README's tour names them.
    std::cout << "The stand-in for the game listens on " << servidor.Dirección().toStdString() << ".\n"
              << "  My team:  any login name, and the password " << kCódigoDeDemo << '\n'
              << "  Teams:  " << kEquipoRival << '\n'
              << "  Standings or Fixtures:  " << kSerieDeDemo << ", or in Español, Català and Galego "
              << kNombreDeSerieDeDemo << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication qt(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() != 3) {
        std::cerr << "usage: zerlo-demo FOLDER PROGRAM\n";
        return 2;
    }
    const QString programa = QFileInfo(argumentos[2]).absoluteFilePath();
    CrearCarpeta(argumentos[1]);
    if (!QDir::setCurrent(argumentos[1])) {
        std::cerr << "zerlo-demo: cannot enter " << argumentos[1].toStdString() << '\n';
        return 1;
    }

    // A new folder gets a season that ends a week ago. A used one goes on from its newest snapshot.
    LlenarTextos();
    IdiomaActual = Idioma::Español;
    if (ListarHrf().isEmpty()) {
        SembrarTemporada(QDateTime::currentDateTime().addDays(-7LL * kSemanasDeDemo));
        GuardarAjuste(kClaveHrf, ListarHrf().value(kSemanasDeDemo - 1));
    }
    const PeriodoDeHistoria periodo = CalcularDías(ListarHrf());
    const QDateTime inicio(periodo.FechaPrimeraHrf, QTime::currentTime());
    const Servidor servidor(inicio, std::max(0, periodo.Días / 7));
    if (!periodo.FechaPrimeraHrf.isValid() || !ApuntarServicios(servidor)) {
        std::cerr << "zerlo-demo: cannot prepare " << argumentos[1].toStdString() << '\n';
        return 1;
    }

    OlvidarProxies();
    Presentar(servidor);
    return QProcess::execute(programa);
}
