#!/usr/bin/env bash
# Each layer includes only the layers before it, the modes keep out of each other's folders, and third-party headers
# stay in the engine (the desktop services and the app may also use JSON and SDL).
# usage: layers_test.sh SRC
set -euo pipefail
cd "$1"
found=0

# FOLDER PATTERN WHY [EXCEPT]: every include below FOLDER that matches PATTERN, less those in files matching EXCEPT.
forbid() {
    local lines
    lines=$(grep -rnE --include='*.h' --include='*.cpp' "^#include $2" "$1" | grep -vE "${4:-^$}" || true)
    if [[ -n $lines ]]; then
        printf '%s:\n%s\n' "$3" "$lines" >&2
        found=1
    fi
}

forbid engine '"(services|game|content|app)/' "the engine knows nothing of the game"
forbid services '"(game|content|app)/' "a service knows nothing of the game"
forbid services '"services/local/' "an interface knows nothing of its stand-in" '^services/local/'
forbid game '"(content|app|services/local)/' "the rules know no content and no stand-in"
forbid content '"(app|services/local)/' "content knows no stand-in"
forbid game '"game/modes/' "shared rules reach a mode only through a seam it fills" '^game/modes/'
for mode in game/modes/*/; do
    forbid "$mode" '"game/modes/' "a mode keeps out of the other modes' folders" ":#include \"game/modes/$(basename "$mode")/"
done

# A standard header has neither a dot nor a slash in its name.
forbid services '<[^>]*[./][^>]*>' "third-party headers belong in the engine" '^services/local/[^:]*:[0-9]+:#include <(nlohmann/|SDL)'
forbid game '<[^>]*[./][^>]*>' "third-party headers belong in the engine"
forbid content '<[^>]*[./][^>]*>' "third-party headers belong in the engine"
forbid app '<[^>]*[./][^>]*>' "third-party headers belong in the engine" ':#include <(nlohmann/|SDL)'

exit $found
