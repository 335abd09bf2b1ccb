/*
 * Sets up the forms kit in one call. The scale comes first, since InstalarEstilo already sizes the
 * application's fonts by it.
 */
#include "platform/ui/formularios.h"

#include "platform/archivos.h"
#include "platform/ui/dobleclic.h"
#include "platform/ui/estilo.h"

namespace {

constexpr int kNoSePudoGuardar = 217;

} // namespace

void InstalarFormularios(QSize área, std::function<QString(int ranura)> textos)
{
    FijarEscala(área);
    InstalarEstilo();
    VigilarDoblesClics();
    FijarFuenteDeTextos(std::move(textos));
    AlFallarUnGuardado([](const QString& ruta) { AvisarError(Ranura(kNoSePudoGuardar, ":\n" + ruta)()); });
}
