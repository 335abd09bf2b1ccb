#include "platform/reloj.h"

namespace {

std::optional<QDateTime> momentoFijo;

} // namespace

QDateTime Ahora()
{
    return momentoFijo ? *momentoFijo : QDateTime::currentDateTime();
}

void FijarReloj(std::optional<QDateTime> momento)
{
    momentoFijo = std::move(momento);
}
