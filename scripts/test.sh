#!/usr/bin/env bash
# Installs what is missing, builds Orvalis and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --workflow --preset default
