#include "tests/capture/herramientas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

namespace {

using Capture = PruebaDeCaptura;

void DejarPasarUnTic()
{
    QTest::qWait(650);
}

} // namespace

TEST_F(Capture, TheFirstTickTakesWhatWasAlreadyCopiedAndBringsItsWindowToTheFront)
{
    PonerEnElPortapapeles(mercado);
    auto& transferencias = Armar<Transferencias>();
    Abrir<Valors>(captura);
    EXPECT_EQ(Nuevos(transferencias).rowCount(), 0);

    DejarPasarUnTic();
    EXPECT_EQ(escritorio.AlFrente(), &transferencias);
    EXPECT_EQ(TextoDelPortapapeles(), "");
    DejarPasarUnTic();
    EXPECT_EQ(Nuevos(transferencias).rowCount(), 8);
}

TEST_F(Capture, TheLastWaitToBeginGetsTheTextAtOnceAndTheOtherGoesOnWaiting)
{
    auto& valors = Armar<Valors>();
    DejarPasarUnTic();
    auto& transferencias = Armar<Transferencias>();
    DejarPasarUnTic();

    for (const QString& texto : {mercado, jugador}) {
        PonerEnElPortapapeles(texto);
        QApplication::sendPostedEvents();
    }
    EXPECT_EQ(Nuevos(transferencias).rowCount(), 8);
    EXPECT_EQ(TextoDe(valors, "Valor(2)"), "10");
}

TEST_F(Capture, UntickingStopsEveryToolAndItsBlankIsNeverEvaluated)
{
    auto& precios = Armar<Precios>();
    Copiar(jugador);
    const QString capturado = Leer(precios, "Valor");
    auto& transferencias = Armar<Transferencias>();
    DejarPasarUnTic();
    EXPECT_TRUE(Hijo<QCheckBox>(precios, "Capturar").isChecked());

    Pulsar(transferencias, "Capturar");
    EXPECT_FALSE(Hijo<QCheckBox>(precios, "Capturar").isChecked());
    EXPECT_EQ(TextoDelPortapapeles(), " ");
    PonerEnElPortapapeles("for another program");
    DejarPasarUnTic();
    EXPECT_EQ(TextoDelPortapapeles(), "for another program");

    precios.Mostrar();
    for (int vez = 0; vez < 3; ++vez)
        Pulsar(precios, "Capturar");
    DejarPasarUnTic();
    EXPECT_EQ(Leer(precios, "Valor"), capturado);
}

TEST_F(Capture, AnyTextAtAllEndsItsTickPromptly)
{
    constexpr int kMega = 1 << 20;
    QRandomGenerator azar(1);
    QString ruido(kMega, {});
    std::ranges::generate(ruido, [&] { return QChar(azar.bounded(0x10000)); });
    const QString textos[] = {ruido, "1. nivel Pases: TSI = " + QString(kMega, '9') + ',',
                              mercado.repeated(kMega / mercado.size()).remove(">>")};

    for (Ventana* ventana : std::vector<Ventana*>{&Abrir<Valors>(captura), &Abrir<Precios>(captura),
                                                  &Abrir<Transferencias>(captura)}) {
        ventana->Mostrar();
        Pulsar(*ventana, "Capturar");
        for (const QString& texto : textos) {
            QElapsedTimer reloj;
            reloj.start();
            Copiar(texto);
            ventana->repaint();
            EXPECT_LT(reloj.elapsed(), 3000) << ventana->objectName();
        }
        Pulsar(*ventana, "Capturar");
    }
}
