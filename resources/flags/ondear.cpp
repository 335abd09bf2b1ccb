// Build-time tool that turns a flat SVG flag into a small waving GIF animation.
// Usage: ondear FLAG.svg OUTPUT.gif

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

namespace {

constexpr int kAncho = 68;
constexpr int kAlto = 50;
constexpr int kFotogramas = 8;
constexpr int kCentésimasPorFotograma = 10;

constexpr int kMuestras = 4;  // per pixel and axis
constexpr double kMargen = 3; // pixels above and below the cloth, for it to swing in
constexpr double kAltoTela = kAlto - 2 * kMargen;

constexpr int kColores = 256;
constexpr GifPixelType kTransparente = kColores - 1;

/// The flag lying flat, `kMuestras` times as large as the cloth; null if it cannot be read.
QImage DibujarTela(const QString& ruta)
{
    QSvgRenderer svg(ruta);
    if (!svg.isValid())
        return {};

    // Some flags declare a view box of another shape than their page and paint beyond it to fill the
    // page. Qt would stretch the box instead, so widen it about its centre.
    QRectF vista = svg.viewBoxF();
    const QPointF centro = vista.center();
    vista.setSize(QSizeF(svg.defaultSize()).scaled(vista.size(), Qt::KeepAspectRatioByExpanding));
    vista.moveCenter(centro);
    svg.setViewBox(vista);

    QImage tela(kAncho * kMuestras, qRound(kAltoTela * kMuestras), QImage::Format_RGB32);
    tela.fill(Qt::white);
    QPainter pintor(&tela);
    svg.render(&pintor);
    pintor.end();
    return tela;
}

/// The point of the cloth seen at a point of the picture (0 to 1 on the cloth), and the light on it.
struct Pliegue {
    double u;
    double v;
    double luz; // -1 in full shade, 1 in full light
};

/// One slanted wave runs from the hoist to the fly and grows on its way. `fase` goes from 0 to 1.
Pliegue Plegar(double x, double y, double fase)
{
    const double u = x / kAncho;
    const double ángulo = 2 * std::numbers::pi * (1.3 * u + 0.16 * y / kAlto - fase);
    const double seno = std::sin(ángulo);
    const double coseno = std::cos(ángulo);
    const double fuerza = 0.3 + 0.7 * u;
    return {.u = u * (1.014 + 0.014 * coseno),
            .v = (y - kMargen - 0.9 * kMargen * fuerza * seno) / kAltoTela,
            .luz = (0.5 + 0.5 * u) * coseno};
}

/// A darker hem keeps white flags visible on a light window.
bool EsDobladillo(const Pliegue& pliegue)
{
    return std::min(pliegue.u, 1 - pliegue.u) * kAncho < 1 ||
           std::min(pliegue.v, 1 - pliegue.v) * kAltoTela < 1;
}

/// The mean of a pixel's samples. GIF has no partial transparency, so the majority decides on that.
QRgb PintarPíxel(const QImage& tela, int x, int y, double fase)
{
    std::array<double, 3> suma{};
    int dentro = 0;
    for (int muestra = 0; muestra < kMuestras * kMuestras; ++muestra) {
        const int columna = muestra % kMuestras;
        const int fila = muestra / kMuestras;
        const Pliegue pliegue = Plegar(x + (columna + 0.5) / kMuestras, y + (fila + 0.5) / kMuestras, fase);
        if (pliegue.u >= 1 || pliegue.v < 0 || pliegue.v >= 1)
            continue;
        const QRgb color = tela.pixel(int(pliegue.u * tela.width()), int(pliegue.v * tela.height()));
        const double luz = (1 + pliegue.luz) / 2;
        const double sombra = (1 - 0.22 * (1 - luz) * (1 - luz)) * (EsDobladillo(pliegue) ? 0.8 : 1);
        const double brillo = 0.16 * luz * luz * luz;
        const std::array canales{qRed(color), qGreen(color), qBlue(color)};
        for (size_t i = 0; i < suma.size(); ++i)
            suma[i] += std::lerp(canales[i], 255, brillo) * sombra;
        ++dentro;
    }
    if (2 * dentro < kMuestras * kMuestras)
        return qRgba(0, 0, 0, 0);
    return qRgb(qRound(suma[0] / dentro), qRound(suma[1] / dentro), qRound(suma[2] / dentro));
}

/// The pixels of all the frames, one frame after another.
std::vector<QRgb> Ondear(const QImage& tela)
{
    std::vector<QRgb> píxeles;
    for (int fotograma = 0; fotograma < kFotogramas; ++fotograma) {
        for (int y = 0; y < kAlto; ++y) {
            for (int x = 0; x < kAncho; ++x)
                píxeles.push_back(PintarPíxel(tela, x, y, double(fotograma) / kFotogramas));
        }
    }
    return píxeles;
}

struct Punto {
    std::array<int, 3> color;
    size_t posición;
};

/// Similar colours that share one palette entry.
struct Grupo {
    std::span<Punto> puntos;
    std::array<double, 3> media{};
    size_t canalMásAncho = 0;
    double error = 0; // squared, in that channel
};

Grupo Agrupar(std::span<Punto> puntos)
{
    Grupo grupo{puntos};
    for (size_t canal = 0; canal < grupo.media.size(); ++canal) {
        double suma = 0;
        double cuadrados = 0;
        for (const Punto& punto : puntos) {
            suma += punto.color[canal];
            cuadrados += punto.color[canal] * punto.color[canal];
        }
        grupo.media[canal] = suma / double(puntos.size());
        if (const double error = cuadrados - suma * grupo.media[canal]; error > grupo.error) {
            grupo.error = error;
            grupo.canalMásAncho = canal;
        }
    }
    return grupo;
}

struct Animación {
    std::array<GifColorType, kColores> paleta{};
    std::vector<GifPixelType> píxeles; // frame after frame
};

/// Splits the worst group at its mean until the palette is full. Qt's fixed colour cube and giflib's
/// five bits per channel would both show bands on the folds.
Animación ReducirColores(const std::vector<QRgb>& píxeles)
{
    std::vector<Punto> puntos;
    for (size_t i = 0; i < píxeles.size(); ++i) {
        if (qAlpha(píxeles[i]) != 0)
            puntos.push_back({{qRed(píxeles[i]), qGreen(píxeles[i]), qBlue(píxeles[i])}, i});
    }

    std::vector grupos{Agrupar(puntos)};
    while (grupos.size() < kTransparente) {
        Grupo& peor = *std::ranges::max_element(grupos, {}, &Grupo::error);
        if (peor.error == 0)
            break;
        const auto corte =
            std::partition(peor.puntos.begin(), peor.puntos.end(), [&peor](const Punto& punto) {
                return punto.color[peor.canalMásAncho] < peor.media[peor.canalMásAncho];
            });
        const std::span claros(corte, peor.puntos.end());
        peor = Agrupar(peor.puntos.first(peor.puntos.size() - claros.size()));
        grupos.push_back(Agrupar(claros));
    }

    Animación animación{.píxeles = std::vector(píxeles.size(), kTransparente)};
    for (size_t i = 0; i < grupos.size(); ++i) {
        const auto canal = [&](size_t n) { return GifByteType(qRound(grupos[i].media[n])); };
        animación.paleta[i] = {canal(0), canal(1), canal(2)};
        for (const Punto& punto : grupos[i].puntos)
            animación.píxeles[punto.posición] = GifPixelType(i);
    }
    return animación;
}

/// The application extension by which GIF readers know to repeat; a count of 0 means for ever.
bool EscribirBucle(GifFileType* gif)
{
    constexpr std::string_view identificador = "NETSCAPE2.0";
    constexpr std::array<GifByteType, 3> repeticiones{1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) &&
           EGifPutExtensionBlock(gif, identificador.size(), identificador.data()) &&
           EGifPutExtensionBlock(gif, repeticiones.size(), repeticiones.data()) &&
           EGifPutExtensionTrailer(gif);
}

bool EscribirFotograma(GifFileType* gif, GifPixelType* píxeles)
{
    // Each frame is cleared before the next, or the swinging edges would leave a trail.
    const GraphicsControlBlock control{.DisposalMode = DISPOSE_BACKGROUND,
                                       .UserInputFlag = false,
                                       .DelayTime = kCentésimasPorFotograma,
                                       .TransparentColor = kTransparente};
    std::array<GifByteType, 4> extensión{};
    EGifGCBToExtension(&control, extensión.data());
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, extensión.size(), extensión.data()) &&
           EGifPutImageDesc(gif, 0, 0, kAncho, kAlto, false, nullptr) &&
           EGifPutLine(gif, píxeles, kAncho * kAlto);
}

bool EscribirGif(const char* ruta, Animación animación)
{
    GifFileType* gif = EGifOpenFileName(ruta, false, nullptr);
    if (!gif)
        return false;

    const ColorMapObject paleta{
        .ColorCount = kColores, .BitsPerPixel = 8, .SortFlag = false, .Colors = animación.paleta.data()};
    EGifSetGifVersion(gif, true);
    bool bien = EGifPutScreenDesc(gif, kAncho, kAlto, 8, kTransparente, &paleta) && EscribirBucle(gif);
    for (int i = 0; bien && i < kFotogramas; ++i)
        bien = EscribirFotograma(gif, &animación.píxeles[i * kAncho * kAlto]);
    return EGifCloseFile(gif, nullptr) && bien;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: ondear FLAG.svg OUTPUT.gif\n";
        return EXIT_FAILURE;
    }

    const QImage tela = DibujarTela(QFile::decodeName(argv[1]));
    if (tela.isNull() || !EscribirGif(argv[2], ReducirColores(Ondear(tela)))) {
        std::cerr << "ondear: cannot make " << argv[2] << " from " << argv[1] << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
