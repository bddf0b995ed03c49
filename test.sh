#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: each GoogleTest case
# is a ctest test of its own, spread over the cores.
set -euo pipefail
cd "$(dirname "$0")"
inicio=$SECONDS
scripts/dependencias.sh
scripts/compila.sh
cd build
testes=$SECONDS
status=0
ctest --output-on-failure --parallel "$(nproc)" "$@" || status=$?
fim=$SECONDS
printf 'Tempo de parede: testes %dm%02ds, total %dm%02ds\n' \
  $(((fim - testes) / 60)) $(((fim - testes) % 60)) $(((fim - inicio) / 60)) $(((fim - inicio) % 60))
exit "$status"
