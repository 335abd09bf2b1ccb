#include "standin/servidor.h"
#include "tests/capture/herramientas.h"
#include "tools/capture/ui/barradenivel.h"

#include <QTest>

namespace {

using testing::HasSubstr;

class SellingPrice : public PruebaDeCaptura {
protected:
    SellingPrice()
    {
        UsarServicios(servidor);
        servidor.Sustituir("Action=evaluate", {"<Price>12340</Price><Quality>7</Quality>"});
    }

    QString EnPantalla() const
    {
        return TextoDe(precios, "P204") + '|' + TextoDe(precios, "Precio") + '|' +
               TextoDe(precios, "Fuentes");
    }

    /// What is shown once the search is over.
    QString Respuesta() const
    {
        EXPECT_TRUE(Esperar([this] { return EnPantalla() != "Buscando...||"; }));
        return EnPantalla();
    }

    std::string Pedido() const { return servidor.Peticiones().back().destino.toStdString(); }

    /// Has a player of 30 evaluated, whose answer does not come until it is released.
    void PedirSinRespuesta()
    {
        servidor.Sustituir("Age=30", {.cuerpo = "<Price>990</Price>", .avería = sustituto::Avería::Retenida});
        const size_t anteriores = servidor.Peticiones().size();
        precios.Recibir({.edad = 30}, 0);
        ASSERT_TRUE(Esperar([&] { return servidor.Peticiones().size() > anteriores; }));
    }

    void SoltarRespuesta()
    {
        servidor.Soltar();
        ASSERT_TRUE(Esperar([this] { return red.Ociosa(); }));
    }

    sustituto::Servidor servidor;
    Precios& precios = Abrir<Precios>(captura);
};

} // namespace

TEST_F(SellingPrice, ACapturedPlayerIsSentOnlyWhenTheManagerAsks)
{
    Pulsar(precios, "Capturar");
    Copiar(jugador);
    EXPECT_EQ(Leer(precios, "Valor"), "7|10|4|5|6|8|3|1|25|6");
    EXPECT_EQ(TextoDe(precios, "Valor10"), "12340");
    EXPECT_EQ(EnPantalla(), "Selecciona los valores||");

    Pulsar(precios, "Evaluar");
    EXPECT_EQ(Respuesta(), "Encontrado|1.234|7");
    EXPECT_THAT(Pedido(), HasSubstr("&Value=0&Age=25&Stamina=7&Playmaking=10&Winger=6&Scoring=4&Keeper=1"
                                    "&Passing=5&Defending=3&SetPieces=8&Experience=6&"));

    Copiar("16 años, nivel raro, TSI = 5");
    EXPECT_EQ(Leer(precios, "Valor"), "||||||||25|6");
    EXPECT_EQ(TextoDe(precios, "Valor10"), "12340");
    Copiar("a page without labels");
    EXPECT_EQ(Leer(precios, "Valor"), "||||||||17|0");
    EXPECT_EQ(TextoDe(precios, "Valor10"), "0");

    // A blank skill stays blank until its slider takes another value.
    auto& pases = Hijo<BarraDeNivel>(precios, "Valores(3)");
    const QPoint mando = pases.CentroDelMando().toPoint();
    QTest::mousePress(&pases, Qt::LeftButton, {}, mando);
    QTest::mouseRelease(&pases, Qt::LeftButton, {}, mando);
    Barra(precios, 1).setValue(0);
    EXPECT_EQ(Leer(precios, "Valor"), "||||||||17|0");
    QTest::keyClick(&pases, Qt::Key_Up);
    EXPECT_EQ(Leer(precios, "Valor"), "|||1|||||17|0");
}

TEST_F(SellingPrice, AChangeOfLanguageShowsThePriceInTheNewCurrency)
{
    precios.Recibir({.edad = 25}, 0);
    ASSERT_TRUE(Esperar([this] { return !TextoDe(precios, "Precio").isEmpty(); }));
    const std::pair<Idioma, const char*> casos[] = {{Idioma::Català, "1.234"},
                                                    {Idioma::English, "822"},
                                                    {Idioma::Português, "2.468"},
                                                    {Idioma::Galego, "1.234"}};
    for (const auto& [idioma, precio] : casos) {
        IdiomaActual = idioma;
        Reactivar(precios);
        EXPECT_EQ(EnPantalla(), Textos(idioma, 208) + '|' + precio + "|7") << Textos(idioma, 0).toStdString();
    }
}

TEST_F(SellingPrice, AHandedOverPlayerIsFittedToTheSlidersEvaluatedAndShown)
{
    precios.Ocultar();
    precios.Recibir({16, 12, 2, 3, 4, 5, 6, 7, -1, 25}, 4870);
    EXPECT_EQ(escritorio.AlFrente(), &precios);
    EXPECT_EQ(Leer(precios, "Valor"), "9|2|3|4|5|6|7|0|17|20");
    EXPECT_EQ(TextoDe(precios, "Valor10"), "4870");
    EXPECT_EQ(EnPantalla(), "Buscando...||");
    EXPECT_EQ(Respuesta(), "Encontrado|1.234|7");

    Reactivar(precios);
    EXPECT_EQ(EnPantalla(), "Encontrado|1.234|7");
    IdiomaActual = Idioma::English;
    Reactivar(precios);
    EXPECT_EQ(EnPantalla(), "Found|822|7") << "euros must not pass for pounds";
}

TEST_F(SellingPrice, ResetMovesEverySliderAndDropsTheAnswerUnderWay)
{
    PedirSinRespuesta();
    Barra(precios, 9).setValue(4);
    Pulsar(precios, "Resetear");
    SoltarRespuesta();
    EXPECT_EQ(EnPantalla(), "Selecciona los valores||");
    EXPECT_EQ(Barra(precios, 8).value(), 17);
    EXPECT_EQ(Barra(precios, 9).value(), 0);

    precios.Recibir({.edad = 30}, 0);
    EXPECT_EQ(Respuesta(), "Encontrado|99|¿?");
}

TEST_F(SellingPrice, OnlyTheLatestRequestShowsItsAnswerEvenWithoutAPrice)
{
    PedirSinRespuesta();
    servidor.Sustituir("Age=20", {"<html>Out of order</html>"});
    precios.Recibir({.edad = 20}, 0);
    EXPECT_EQ(Respuesta(), "No encontrado||");
    SoltarRespuesta();
    EXPECT_EQ(EnPantalla(), "No encontrado||");
}
