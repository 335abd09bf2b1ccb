#include "shared/textos.h"
#include "standin/siembra.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // Tests need no display, and talk to loopback only.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    sustituto::OlvidarProxies();
    testing::InitGoogleMock(&argc, argv);
    const QApplication qt(argc, argv);
    LlenarTextos();
    return RUN_ALL_TESTS();
}
