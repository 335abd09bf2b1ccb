#pragma once

#include <QMovie>
#include <QWidget>

/// A country's waving flag. It stands still while it cannot be seen.
class BanderaAnimada : public QWidget {
public:
    BanderaAnimada();

    /// Starts the flag of that country id; an id without one empties the area.
    void AnimarBandera(const QString& país);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    void Pausar(bool pausa);

    std::unique_ptr<QMovie> AnimationTimer;
};
