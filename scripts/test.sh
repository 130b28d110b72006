#!/usr/bin/env bash
# Installs what is missing, builds Orvalis and runs every test headless: the
# ordinary build, the fuzzers for a bounded time, and the whole suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --workflow --preset default
scripts/fuzz.sh "${ORVALIS_FUZZ_SECONDS:-60}"
cmake --workflow --preset sanitize
