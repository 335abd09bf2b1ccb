#include "standin/siembra.h"

#include "platform/archivos.h"
#include "platform/codigos.h"
#include "standin/paginas.h"

namespace sustituto {

PáginasDelEquipo PáginasDeLaSemana(const QDateTime& inicio, int semana)
{
    PáginasDelEquipo páginas;
    // Each entry pairs a page's name with the member that receives it, so a new entry needs no
    // code here.
    for (const auto& [archivo, página] : kPáginasDelEquipo)
        páginas.*página = DeAnsi(PáginaPropia(archivo, inicio, semana));
    return páginas;
}

void SembrarTemporada(const QDateTime& inicio)
{
    // Week 3 is dated 21 days after the start. The last week written is the one at which a
    // Servidor begins by default, so the first login brings a new one.
    for (int semana = 0; semana < kSemanasDeDemo; ++semana)
        GuardarHrf(PáginasDeLaSemana(inicio, semana), inicio.addDays(7LL * semana));
}

bool ApuntarServicios(const Servidor& servidor)
{
    // A single arg() call fills all three places marked %1.
    const QString texto = "[Servicios]\r\nJuego=%1\r\nWeb=%1\r\nHam=%1\r\n";
    return GuardarArchivo(texto.arg(servidor.Dirección()), "Servicios.ini");
}

void OlvidarProxies()
{
    for (const QByteArray variable : {"http_proxy", "https_proxy", "all_proxy", "no_proxy"}) {
        qunsetenv(variable);
        qunsetenv(variable.toUpper());
    }
}

} // namespace sustituto
