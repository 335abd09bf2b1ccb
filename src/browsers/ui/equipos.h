#pragma once

#include "browsers/ficha.h"
#include "browsers/ui/explorador.h"

class QLineEdit;
class QPlainTextEdit;

/// The browser of teams: a club, its manager, its logo and its latest press announcement.
class Equipos : public Explorador {
public:
    Equipos(Escritorio& escritorio, EntornoDeExplorador entorno);

private:
    using Campo = QString FichaDeEquipo::*;

    QWidget* Club();
    QWidget* Mánager();
    QWidget* Escudo();
    QWidget* Rachas();
    QWidget* Anuncio();

    /// A label that shows that field of the team.
    Etiqueta* Casilla(const QString& nombre, Campo campo);

    void Rellenar(const QString& id, const QString& respuesta) override;
    void VaciarDatos() override;
    QCoro::Task<> Completar(QString id, QString respuesta) override;
    void Pintar(const FichaDeEquipo& ficha, const QImage& logotipo);

    QString unidadActual_;
    std::vector<std::pair<Etiqueta*, Campo>> casillas_;
    QLabel* logotipo_ = nullptr;
    Dibujo* sinLogotipo_ = new Dibujo("SinLogotipo", "estadio");
    QLineEdit* asunto_ = nullptr;
    QPlainTextEdit* anuncio_ = nullptr;
};
