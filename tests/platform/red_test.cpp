#include "platform/red.h"

#include "platform/codigos.h"
#include "shared/servicios.h"
#include "standin/servidor.h"
#include "tests/soporte/prueba.h"

#include <QDir>
#include <QUrl>

using namespace std::chrono_literals;
using sustituto::Avería;

class Download : public Prueba {
protected:
    QString Pedir(const QString& ruta) { return Resultado(DescargarTexto(servidor.Dirección() + ruta)); }

    sustituto::Servidor servidor;
    QString proxy;
    // Declared last, so it is destroyed first, while the proxy string its callback reads and the
    // server still exist.
    std::optional<Red> red{std::in_place, [this] { return proxy; }};
};

TEST_F(Download, GivesTheBodyByteForByteWhateverTheStatus)
{
    // The length is given because the data holds a zero byte, which would otherwise end it.
    const QByteArray binario("\xFF\xD8\0\x81\r\n", 6);
    for (const int estado : {200, 400, 404, 500}) {
        servidor.Sustituir("/x", {binario, estado, {}, {}});
        EXPECT_EQ(AAnsi(Pedir("/x?n=" + ValorDeConsulta("a&ñ b"))), binario) << estado;
    }
    // Query values are escaped from code page bytes, so ñ becomes %F1 and not the two bytes of
    // UTF-8.
    EXPECT_EQ(servidor.Peticiones().back().destino, "/x?n=a%26%F1%20b");
    EXPECT_EQ(servidor.Peticiones().back().agente, "Zerlo 2.17 (http://zerlo.example)");
}

TEST_F(Download, GivesNothingForATransferThatIsNotWhole)
{
    servidor.Sustituir("/cut", {QByteArray(4000, 'x'), 200, Avería::Corte, {}});
    // This body arrives whole but is refused for its size, 17 MiB.
    servidor.Sustituir("/huge", {QByteArray(17 * 1024 * 1024, 'x'), 200, {}, {}});
    EXPECT_EQ(Pedir("/cut").size(), 0);
    EXPECT_EQ(Pedir("/huge").size(), 0);

    // Replaced by one with a 200 ms limit, so that the withheld answer is given up quickly.
    red.emplace([] { return QString(); }, 200ms);
    servidor.Sustituir("/silent", {"late", 200, Avería::Retenida, {}});
    EXPECT_EQ(Pedir("/silent"), "");
}

TEST_F(Download, FetchesOnlyHttpAlsoAfterARedirect)
{
    Plantar("secret.txt", "secret");
    const QString archivo = QUrl::fromLocalFile(QDir().absoluteFilePath("secret.txt")).toString();
    servidor.Sustituir("/target", {"here", 200, {}, {}});
    servidor.Sustituir("/good", {"moved", 302, {}, servidor.Dirección() + "/target"});
    servidor.Sustituir("/bad", {"moved", 302, {}, archivo});
    EXPECT_EQ(Pedir("/good"), "here");
    EXPECT_EQ(Pedir("/bad"), "");
    EXPECT_EQ(Resultado(DescargarTexto(archivo)), "");
}

TEST_F(Download, GoesThroughTheProxyNamedAtThatMoment)
{
    servidor.Sustituir("/x", {"via proxy", 200, {}, {}});
    // Only host and port, without the scheme, which is the form a proxy is named in.
    proxy = QUrl(servidor.Dirección()).authority();
    EXPECT_EQ(Resultado(DescargarTextoHAM("http://ham.example/x")), "via proxy");
    // A request through a proxy carries the full address, which proves that the server was reached
    // as one.
    EXPECT_EQ(servidor.Peticiones().back().destino, "http://ham.example/x");
    EXPECT_EQ(servidor.Peticiones().back().agente, "HAM 206");

    proxy = ":::";
    EXPECT_EQ(Pedir("/x"), "") << "a mistyped proxy must not mean direct access";
}

TEST_F(Download, ClosingUnwindsWhoeverWaitsWithoutResumingHim)
{
    servidor.Sustituir("/x", {"late", 200, Avería::Retenida, {}});
    // The address and the flag are parameters and not captures, because a coroutine keeps its
    // parameters in its own frame and can outlive the lambda's captures.
    const auto esperar = [](QString dirección, bool* siguió) -> QCoro::Task<> {
        co_await DescargarTexto(dirección);
        *siguió = true;
    };
    bool siguió = false;
    const auto tarea = esperar(servidor.Dirección() + "/x", &siguió);
    // Red may go only once the request has reached the server, or the test would not catch a
    // transfer under way.
    ASSERT_TRUE(Esperar([&] { return !servidor.Peticiones().empty(); }));
    red.reset();
    // The coroutine has ended, yet the line after its co_await never ran.
    EXPECT_TRUE(tarea.isReady());
    EXPECT_FALSE(siguió);
}

TEST_F(Download, TakesTheSystemProxy)
{
    EXPECT_EQ(ProxyDelSistema("http://game.example"), "");
    qputenv("http_proxy", "http://proxy.example:8080");
    EXPECT_EQ(ProxyDelSistema("http://game.example"), "proxy.example:8080");
    // The variable belongs to the whole process and would reach later tests.
    qunsetenv("http_proxy");
}
