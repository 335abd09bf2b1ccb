#pragma once

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <cstdio>

/// Shows a window maximised and, once it has been painted and put on the screen, prints the process's
/// status (with its peak memory) and ends it.
class PrimerPintado : public QObject {
public:
    static int Esperar(QWidget& ventana)
    {
        PrimerPintado vigía;
        qApp->installEventFilter(&vigía);
        ventana.showMaximized();
        return QApplication::exec();
    }

    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &Informar, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void Informar()
    {
        QFile estado("/proc/self/status");
        estado.open(QIODevice::ReadOnly);
        std::puts(estado.readAll().constData());
        std::fflush(stdout);
        std::_Exit(0);
    }
};
