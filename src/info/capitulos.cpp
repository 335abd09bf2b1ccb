/*
 * Loads chapters and tells what each line is from its shape. ClasificarLíneas() goes from top to
 * bottom, carrying whether the title has passed and whether the line before had tabs; Clasificar()
 * takes the first test that fits, so the order of its tests matters.
 */
#include "info/capitulos.h"

#include "platform/archivos.h"

#include <QRegularExpression>

namespace {

constexpr int kManualDeTácticas = 37;
constexpr int kContinuaciónDelManual = 40;
constexpr int kPreguntaMásLarga = 80;

QString Guardado(int número)
{
    return LeerRecurso(QString("reglamento/%1.txt").arg(número, 2, 10, QChar('0')));
}

ClaseDeLínea Clasificar(const QString& línea, bool trasElTítulo, bool enTabla)
{
    if (línea.isEmpty())
        return ClaseDeLínea::Vacía;
    if (!trasElTítulo)
        return línea.startsWith('[') ? ClaseDeLínea::Advertencia : ClaseDeLínea::Título;
    if (línea.contains('\t'))
        return enTabla ? ClaseDeLínea::FilaDeTabla : ClaseDeLínea::CabezaDeTabla;
    if (línea.startsWith(kViñeta))
        return ClaseDeLínea::Viñeta;
    // A line such as "2008" equals its own upper case, so a sub-heading must also contain a
    // capital.
    const bool conLetras = línea != línea.toLower();
    if (conLetras && línea == línea.toUpper())
        return ClaseDeLínea::Apartado;
    return línea.endsWith('?') && línea.size() <= kPreguntaMásLarga ? ClaseDeLínea::Pregunta
                                                                    : ClaseDeLínea::Párrafo;
}

} // namespace

std::optional<QString> TextoDelCapítulo(int número)
{
    if (número < 0 || número >= kCapítulos)
        return std::nullopt;
    // This chapter lies in two resources. The second has number 40, just past the last valid
    // chapter, so it cannot be asked for alone.
    return número == kManualDeTácticas ? Guardado(número) + Guardado(kContinuaciónDelManual)
                                       : Guardado(número);
}

std::vector<ClaseDeLínea> ClasificarLíneas(const QStringList& líneas)
{
    std::vector<ClaseDeLínea> clases;
    bool trasElTítulo = false;
    bool enTabla = false;
    for (const QString& línea : líneas) {
        clases.push_back(Clasificar(línea, trasElTítulo, enTabla));
        trasElTítulo = trasElTítulo || clases.back() == ClaseDeLínea::Título;
        // Any line without tabs ends the table, even an empty one, and the next with tabs is a
        // head again.
        enTabla = línea.contains('\t');
    }
    return clases;
}

bool EsCantidad(const QString& celda)
{
    // "+3€" matches, but "4-4-2" does not, as a sign may only come first.
    static const QRegularExpression cantidad(R"(^[-+]?\d[\d.,]*( ?[€%])?$)");
    return cantidad.match(celda).hasMatch();
}
