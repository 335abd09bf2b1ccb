#pragma once

#include "platform/ui/ventana.h"

class CasillaDeDía;
class QComboBox;

/// The season calendar, month by month. Its texts are Spanish in every language.
class Calendarios : public Ventana {
public:
    explicit Calendarios(Escritorio& escritorio);

private:
    QLayout* Cuadrícula();
    void PintarMes();

    QComboBox* mes_;
    std::vector<CasillaDeDía*> días_;
};
