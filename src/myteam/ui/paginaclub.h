#pragma once

#include "myteam/marcas.h"
#include "myteam/ui/pagina.h"

/// Staff, moods, formations and training, each marked against the value shown before.
class PáginaClub : public PáginaDeLogi {
public:
    PáginaClub();

    void Mostrar(const Paneles& paneles) override;

private:
    Etiqueta* Marcado(const MatrizDeLogi& matriz, int índice);
    QWidget* Especialistas();
    QWidget* Estados();
    QWidget* Tácticas();
    QWidget* Entrenamiento();

    std::vector<Etiqueta*> marcados_;
    Etiqueta* tipoDeEntrenamiento_ = nullptr;
    ValoresAnteriores anteriores_;
};
