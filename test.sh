#!/usr/bin/env bash
# Builds everything and runs every test. Arguments go to ctest: ./test.sh -R Snapshot
set -euo pipefail
cd "$(dirname "$0")"
source scripts/preparar.sh

compilar release
ctest --preset release --parallel "$(nproc)" "$@"
