#include "shared/textos.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // Tests need no display, and talk to loopback only.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const QByteArray variable : {"http_proxy", "https_proxy", "all_proxy", "no_proxy"}) {
        qunsetenv(variable);
        qunsetenv(variable.toUpper());
    }
    testing::InitGoogleMock(&argc, argv);
    const QApplication qt(argc, argv);
    LlenarTextos();
    return RUN_ALL_TESTS();
}
