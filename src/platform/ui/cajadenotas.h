#pragma once

#include <QPlainTextEdit>

/// A notes box that begins with the text of its file and saves it whole at every change.
class CajaDeNotas : public QPlainTextEdit {
public:
    /// The notes are "Notas.txt" in that folder, which is created when they are first saved.
    explicit CajaDeNotas(const QString& carpeta);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    /// Notes that are there but could not be read, until the manager has been told.
    QString ilegibles_;
};
