#pragma once

#include "myteam/ui/pagina.h"

#include <QLineEdit>

/// The page where the manager logs in.
class PáginaCargar : public PáginaDeLogi {
public:
    /// The button, and Enter in the code or the proxy box, call `descargar`.
    explicit PáginaCargar(const std::function<void()>& descargar);

    void Mostrar(const Paneles& paneles) override;

    QLineEdit* const Login = Nuevo<QLineEdit>("Login");
    QLineEdit* const Password = Nuevo<QLineEdit>("Password");
    QLineEdit* const Proxy = Nuevo<QLineEdit>("Proxy");
    QPushButton* const Actualizar;

private:
    Etiqueta* dTiempo = new Etiqueta("dTiempo");
};
