#include "shared/textos.h"
#include "standin/siembra.h"

#include <QApplication>
#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
// GCC's AddressSanitizer up to version 13 guesses from a block's page offset whether a thread-local block
// carries the header of a glibc older than 2.25. A block that lands on that offset by chance is misread,
// and at exit the leak checker's tracer crashes on what it read, on some machines and not on others. Not
// intercepting __tls_get_addr avoids the guess; leaks are still reported. Drop this with GCC 14 or later.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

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
