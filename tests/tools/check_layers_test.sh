#!/usr/bin/env bash
# tools/check-layers passes on the tree as it is, and fails on a copy of it
# with one include planted against the layers, naming that include; an
# include the layers allow passes. Run with the source folder.
set -euo pipefail
source_dir=$1
bash "$source_dir/tools/check-layers" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git -C "$source_dir" ls-files src app tools/check-layers | tar -C "$source_dir" -cf - -T - | tar -C "$work" -xf -
git -C "$work" init -q

# The planted file, its include and whether the check must pass.
cases=(
    "src/speech/planted.cpp|#include \"driver/entry.h\"|fails"
    "src/opl/planted.cpp|#include \"text/normaliser.h\"|fails"
    "src/text/planted.cpp|#include <vector>|fails"
    "src/platform/dos/planted.cpp|#include \"emulator/ym3812_core.h\"|fails"
    "src/platform/web/planted.cpp|#include \"platform/host/host_platform.h\"|fails"
    "src/emulator/planted.cpp|#include \"speech/line_speaker.h\"|fails"
    "src/seam/planted.h|#include \"opl/opl.h\"|fails"
    "src/text/planted.cpp|#include \"speech/line_speaker.h\"|passes"
    "app/planted.cpp|#include \"platform/host/host_platform.h\"|passes"
)
failures=0
for row in "${cases[@]}"; do
    IFS='|' read -r file include outcome <<<"$row"
    echo "$include" >"$work/$file"
    git -C "$work" add "$file"
    if output=$(bash "$work/tools/check-layers" 2>&1); then result=passes; else result=fails; fi
    if [[ $result != "$outcome" || ($outcome == fails && $output != *"$file"*) ]]; then
        echo "$file with $include: the check $result, expected it $outcome: $output"
        failures=$((failures + 1))
    fi
    git -C "$work" rm -q --cached "$file"
    rm "$work/$file"
done
exit $((failures > 0))
