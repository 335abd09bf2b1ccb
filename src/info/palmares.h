#pragma once

// The winners of each competition: "1.Suecia | 2.Suecia | 3.Rumanía", by season or edition.

#include <QString>

QString CampeonesDeCopa();
QString CampeonesDeLiga();
QString CampeonesDelMundo();
QString CampeonesDelMundoSub20();
