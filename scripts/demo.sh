#!/usr/bin/env bash
# Builds the project and runs the module in the simulated host on the bundled demo data.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
host="$root/build/apps/orvanta-host/orvanta-host"
if [ -x "$host" ]; then
  cd "$root"
  exec "$host" --demo "$@"
fi
echo "orvanta-host is not built yet; what there is:"
ls "$root/build/orvanta" "$root/build/platform" 2>/dev/null || true
