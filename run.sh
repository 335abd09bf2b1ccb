#!/usr/bin/env bash
# ./run.sh          builds Zerlo and opens it on a demo folder, with a local stand-in for the game
# ./run.sh FOLDER   opens it on your own folder
set -euo pipefail
carpeta=${1:+$(realpath -m -- "$1")}
cd "$(dirname "$0")"
source scripts/preparar.sh

programa=$PWD/build/zerlo
if [[ -z $carpeta ]]; then
    compilar release zerlo zerlo-demo
    exec build/zerlo-demo demo "$programa"
fi
compilar release zerlo
mkdir -p "$carpeta"
cd "$carpeta"
exec "$programa"
