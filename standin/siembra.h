// Makes the working folder that of a manager of the invented world, with the program's own file code.
#pragma once

#include "myteam/composicion.h"
#include "standin/servidor.h"

namespace sustituto {

/// The eight pages of that week, as a download hands them on.
PáginasDelEquipo PáginasDeLaSemana(const QDateTime& inicio, int semana);

/// Writes the weekly snapshots with which the demo begins, the first of them dated `inicio`.
void SembrarTemporada(const QDateTime& inicio = kInicioDePrueba);

/// Writes Servicios.ini so that every outside service is that stand-in.
bool ApuntarServicios(const Servidor& servidor);

/// Drops the proxy variables that this process inherited: a proxy cannot reach loopback.
void OlvidarProxies();

} // namespace sustituto
