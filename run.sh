#!/usr/bin/env bash
# Installs what is missing, builds, and starts zev800a on a base folder: the one
# given, or ./dados. A new base folder gets its main database on first start.
set -euo pipefail
cd "$(dirname "$0")"
scripts/dependencias.sh
scripts/compila.sh
pasta="${1:-./dados}"
mkdir -p "$pasta"
exec build/programs/zev800a "$pasta"
