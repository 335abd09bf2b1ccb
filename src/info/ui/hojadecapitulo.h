#pragma once

#include "info/capitulos.h"
#include "info/ui/hojadelectura.h"

/// Sets the plain text of a chapter like the page of a book, without changing a character of it.
class HojaDeCapítulo : public HojaDeLectura {
public:
    explicit HojaDeCapítulo(const QString& nombre);

    void Poner(const QString& capítulo);

protected:
    void Adornar(QPainter& pintor, const QTextBlock& línea, const QRect& lugar) const override;

private:
    void ComponerLínea(const QTextBlock& línea) const;
    void ComponerTabla(const QTextBlock& cabeza) const;
    ClaseDeLínea ClaseDe(const QTextBlock& línea) const { return clases_.at(línea.blockNumber()); }

    std::vector<ClaseDeLínea> clases_{ClaseDeLínea::Vacía};
};
