// The pages about the manager's own team, also for whoever wants them without a server.
#pragma once

#include "standin/demo.h"

#include <QDateTime>

namespace sustituto {

/// The answer to "players", "training", "arenadetails", "economy", "club", "team", "leaguedetails" or
/// "matchlineup" in a week from 0 on, dated `inicio` plus that many weeks. Any other name gives the error
/// document.
QByteArray PáginaPropia(const QString& archivo, QDateTime inicio, int semana);

} // namespace sustituto
